#pragma once
// A picture decoded a band of rows at a time, so that loading it can be spread over frames.
#include <memory>

#include "engine/media/Texture.h"

namespace engine {

class TextureBands {
public:
    virtual ~TextureBands() = default;
    // Decodes up to `rows` more rows; false once the file turned out unreadable.
    virtual bool Read(int rows) = 0;
    virtual bool Done() const = 0;
    virtual int Width() const = 0;
    // The picture, once Done; null before or after a failed read.
    virtual std::shared_ptr<Texture> Take() = 0;
};

}  // namespace engine
