#pragma once

namespace zepra::cli {

// The language ctb-report speaks (see lang::LanguageDispatcher for the
// numbers): the installation settings' [interface] language when it names
// one, else the environment's (LC_ALL, LC_MESSAGES, LANG), Portuguese for
// anything but English or Spanish.
int interfaceLanguage();

} // namespace zepra::cli
