// The installed text service.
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
