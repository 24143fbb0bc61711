#pragma once

#include "services/compliance/ISocial.h"

namespace NxaNative::Compliance {

// No store to rate in: the prompt is only written to the log.
class BaseSocial : public ISocial {
public:
    void ShowRatingDialog() override;
};

}  // namespace NxaNative::Compliance
