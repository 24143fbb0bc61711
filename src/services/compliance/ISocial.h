/*
 * An interface with a single call that shows the rating dialog.
 */
#pragma once

namespace NxaNative::Compliance {

class ISocial {
public:
    virtual ~ISocial() = default;
    virtual void ShowRatingDialog() = 0;
};

}  // namespace NxaNative::Compliance
