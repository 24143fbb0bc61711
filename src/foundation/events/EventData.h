#pragma once

#include <any>
#include <string>

namespace NxaEvents {

// Five values of any type, carried by MessageCenter. Absent values read as "", 0, 0.0, false.
class EventData {
public:
    std::any param0;
    std::any param1;
    std::any param2;
    std::any param3;
    std::any param4;

    void SetData(std::any p0 = {}, std::any p1 = {}, std::any p2 = {}, std::any p3 = {}, std::any p4 = {});
    // Ids other than 0..4 give param0.
    const std::any& GetObject(int id) const;

    // Standard conversions of strings, booleans and numbers; anything else logs a warning and
    // gives the absent value.
    std::string CorventToString(int id) const;
    int CorventToInt(int id) const;
    float CorventToFloat(int id) const;
    bool CorventToBool(int id) const;
};

}  // namespace NxaEvents
