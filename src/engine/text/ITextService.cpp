// The installed text service.
// Depends on: engine/text (ITextService).
#include "engine/text/ITextService.h"

namespace engine {

namespace {
ITextService* current = nullptr;
}

ITextService* ITextService::Current() {
    return current;
}
void ITextService::SetCurrent(ITextService* service) {
    current = service;
}

}  // namespace engine
