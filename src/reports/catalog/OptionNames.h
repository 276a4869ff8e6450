#pragma once

// The command-line options more than one report reads, by the name they
// take after "--".

#include <QString>

namespace zepra::reports::option {

inline const QString kEmpresa = QStringLiteral("empresa");
inline const QString kDe = QStringLiteral("de");
inline const QString kAte = QStringLiteral("ate");
inline const QString kMeses = QStringLiteral("meses");
inline const QString kSemAv = QStringLiteral("sem-av");

} // namespace zepra::reports::option
