#pragma once

namespace zepra::report {
class Report;
}

namespace zepra::errors {

// The printed list of accounting inconsistencies on A4 portrait: a header
// with the title, the company and period captions (the labels "pplbEmpresa"
// and "pplbPeriodo", filled before each print) and the column headings; one
// detail line per row of the report's pipeline, whose description prints
// whole and wraps, the line growing to hold it; a footer with the issue date
// and the page number. Millimetres throughout.
void layOutInconsistencyReport(report::Report& relatorio);

} // namespace zepra::errors
