#pragma once

#include <QString>

// The SQL text the lookup dialogs build around a caller's query. Nothing the
// user types ever becomes SQL syntax: a value is a string literal with its
// single quotes doubled (the session runs with standard_conforming_strings=on,
// which the database layer checks at connect, so a backslash is an ordinary
// character), and a column name is a double-quoted identifier with its
// double quotes doubled.
namespace zepra::lookup {

// Leading and trailing blanks and control characters removed (every
// character up to U+0020), the way the ERP's own Trim works.
QString trimBlanks(const QString& text);

// 'text' with every single quote doubled. The empty text is NULL: the ERP
// database has always read '' as null, so "= ''" matches no row.
QString sqlLiteral(const QString& text);

// "name" with every double quote doubled.
QString quotedIdentifier(const QString& name);

// Only the letters a to z (or A to Z) change case; accented letters stay as
// typed, while the database's Upper and Lower convert them in the column.
QString asciiUpper(QString text);
QString asciiLower(QString text);

// The operators of the search panel, as their captions read.
inline const QString kContendo = QStringLiteral("Contendo");
inline const QString kIniciado = QStringLiteral("Iniciado");
inline const QString kFinalizado = QStringLiteral("Finalizado");

bool isPatternOperator(const QString& operador);

// The condition text for an operator of the panel and a typed value, ending
// in a blank: "LIKE '%v%' ESCAPE '' " for "Contendo", "LIKE 'v%' ESCAPE '' "
// for "Iniciado", "LIKE '%v' ESCAPE '' " for "Finalizado", otherwise the
// operator itself and the literal ("= 'v' "). The value is trimmed first.
// ESCAPE '' keeps a backslash typed by the user from escaping the next
// character: percent and underscore stay wildcards, as they always were.
QString Predicado(const QString& operador, const QString& valor);

// How the search compares the column with the typed value.
enum class CaseMode {
    Maiusculas, // Upper(column) against the value in capitals
    Minusculas, // Lower(column) against the value in small letters
    Identico,   // the column and the value as they are
};

// The search condition line: WHERE, the column expression and the predicate.
// Upper and Lower (and LIKE on the bare column) take the column as text,
// since PostgreSQL, unlike the ERP's original database, does not turn
// numbers and dates into text by itself.
QString searchConditionLine(const QString& column, CaseMode mode, const QString& operador,
                            const QString& typed);

} // namespace zepra::lookup
