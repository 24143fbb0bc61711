/*
 * Validates the whole text of a field on each change and keeps the verdict with an edited flag;
 * error marks and the confirm state derive from these.
 */
#include "services/compliance/RealNameAuthForm.h"

#include "services/compliance/IDCardValidation.h"

namespace NxaNative::Compliance {

void RealNameAuthForm::Reset() { *this = RealNameAuthForm{}; }

void RealNameAuthForm::OnNameChanged(std::string_view name) {
    nameEdited = true;
    isNameOk = IDCardValidation::CheckRealName(name);
}

void RealNameAuthForm::OnIDCardChanged(std::string_view idCard) {
    idCardEdited = true;
    isIDCardOK = IDCardValidation::CheckIDCard(idCard);
}

}  // namespace NxaNative::Compliance
