#pragma once
// A one-level table whose board is a full 10x16 of tiles, 28 pairs: the heaviest level start.
#include <string>

inline const std::string kFullBoardTable =
    "id,level,pairs,command,board\r\nint,int,int,string,string\r\n0,1,28,,"
    "10x16:" +
    std::string(160, '1');
