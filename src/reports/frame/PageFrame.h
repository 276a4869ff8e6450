#pragma once

#include "platform/report/PageSetup.h"

#include <QDateTime>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>

namespace zepra::report {
class Band;
class CheckBox;
class Image;
class Label;
class Report;
} // namespace zepra::report

namespace zepra::forms {

// What each report that prints inside the frame sets for itself.
// Millimetres; horizontal positions from the left margin.
struct PageFrameLayout {
    QString title;      // right-aligned over the logo's foot
    QString reportCode; // on the grey box at the header's right end
    report::PageSetup page;
    double headerHeightMm = 31.75;
    double logoLeftMm = 0;
    double headerRuleLeftMm = 0;
    double headerRuleLengthMm = 0; // 0: the printable width
    double companyFontPt = 7;      // "Empresa:" and "Data Base:" lines
    double footerRuleLeftMm = 0;
    double footerRuleLengthMm = 0; // 0: the printable width
    struct FooterPositions {
        double issueLabelMm = 0; // "Emissão:"
        double issueValueMm = 0; // the print date and time
        double pageLabelMm = 0;  // "Página:"
        double pageValueMm = 0;  // the page number
    } footer;
    // A second rule that closes the header at this height.
    std::optional<double> closingRuleTopMm;
    // A report option shown as a check box with this caption on a third
    // header line, below the date line.
    std::optional<QString> optionCaption;
};

// The texts a report window fills before every generation.
struct PageFrameTexts {
    QString empresa;     // the company as its list shows it
    QString dataBase;    // the report's date text, as the date boxes display it
    QString nomeUsuario; // the database user
    // The server's time of the snapshot the report read, printed in the
    // footer; invalid: not known, nothing printed.
    QDateTime momento{};
    // Where the figures were read, on a line of its own under the footer
    // (a command-line run knows its server); empty: no line.
    QString lidoEm{};
};

// The page header and footer both reports print every page inside: logo,
// title, report code, company and date lines above; maker, the moment of
// the data, user, issue moment and page number below. It builds the report's page header
// (ppHeaderBand1) and footer (ppFooterBand1) with the components named as
// the reports know them (ppImage1, ppLabel3, ppEmpresa, ppDataBase,
// ppNomeUsuario, ppSystemVariable1, ...).
class PageFrame {
public:
    // Returns the current company's logo, or a null image; may throw.
    using LogoProvider = std::function<QImage()>;

    // Sets the report's page up and adds the two bands; the report must not
    // have a page header or footer yet.
    PageFrame(report::Report& report, const PageFrameLayout& layout, LogoProvider logo);

    // Fills the frame before a generation (from the report's before-print
    // event). The logo is asked for at most once in the frame's life, and
    // only while the logo is visible: the image's tag marks the attempt,
    // also one that failed. A failure leaves the image empty and is not
    // reported; the report prints without a logo.
    void fill(const PageFrameTexts& texts);

    report::Image& logo() const { return *m_logo; }
    // The option's check box; null when the layout has no option line.
    report::CheckBox* optionCheckBox() const { return m_option; }

private:
    void buildHeader(const PageFrameLayout& layout, double printableWidth);
    void buildFooter(const PageFrameLayout& layout, double printableWidth);

    report::Report& m_report;
    LogoProvider m_logoProvider;
    report::Image* m_logo = nullptr;
    report::Label* m_empresa = nullptr;
    report::Label* m_dataBase = nullptr;
    report::Label* m_nomeUsuario = nullptr;
    report::Label* m_momento = nullptr;
    report::Band* m_footer = nullptr;
    report::Label* m_source = nullptr;
    report::CheckBox* m_option = nullptr;
};

} // namespace zepra::forms
