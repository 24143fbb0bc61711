# Writes the page's service worker (cmake -P): TEMPLATE with @BUILD@ replaced by a hash of the
# page's files, so each build that changes them is a new worker with a cache of its own.
#   cmake -DTEMPLATE=sw.js -DPAGE=build/web/page -P cmake/WebServiceWorker.cmake
set(hashes "")
foreach(file index.html index.js index.wasm index.data manifest.webmanifest icon-192.png icon-512.png)
  file(SHA256 ${PAGE}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
endforeach()
string(SHA256 build "${hashes}")
string(SUBSTRING ${build} 0 16 build)
file(READ ${TEMPLATE} text)
string(REPLACE "@BUILD@" ${build} text "${text}")
file(WRITE ${PAGE}/sw.js "${text}")
