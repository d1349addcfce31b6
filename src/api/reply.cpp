/*
 * Picks the text for a failure, taking an empty server message as none.
 */
#include "api/reply.h"

#include "store/translate_manager.h"

namespace rovido {

std::string Failure::words(const TranslateManager& translate) const {
  return message && !message->empty() ? *message : translate.getMessage("net_error");
}

}  // namespace rovido
