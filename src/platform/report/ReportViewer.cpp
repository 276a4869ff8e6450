/*
 * A scroll area that shows one page of a PageModel at a time. generate() fills the pages through
 * m_generator. Painting, scrolling and hit-testing all map page millimetres to viewport pixels
 * through pageOrigin() and pixelsPerMm(), which depend on the zoom setting and the viewport size.
 * Navigation goes from 1-based gotoPage to 0-based showPage, which refreshes the scroll bars, the
 * paint and the status, and emits pageChanged. m_busy, held by BusyScope during generate and
 * print, makes navigation and figure hits do nothing. m_selectedItem indexes the displayed page's
 * items and is cleared on every page change.
 */
#include "ReportViewer.h"

#include "PagePainter.h"
#include "Report.h"
#include "ReportOutput.h"
#include "Units.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QtMath>

#include <algorithm>

namespace zepra::report {

// Marks the viewer busy for the life of a scope, also when it ends by an
// exception.
class ReportViewer::BusyScope {
public:
    explicit BusyScope(ReportViewer& viewer)
        : m_viewer(viewer)
    {
        m_viewer.m_busy = true;
    }
    ~BusyScope() { m_viewer.m_busy = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    ReportViewer& m_viewer;
};

namespace {

// Restores a report's device type when a scope ends.
class DeviceTypeScope {
public:
    // Sets during at once and after when the scope ends, whatever the device type was before.
    DeviceTypeScope(Report& report, DeviceType during, DeviceType after)
        : m_report(report)
        , m_after(after)
    {
        m_report.setDeviceType(during);
    }
    ~DeviceTypeScope() { m_report.setDeviceType(m_after); }
    DeviceTypeScope(const DeviceTypeScope&) = delete;
    DeviceTypeScope& operator=(const DeviceTypeScope&) = delete;

private:
    Report& m_report;
    DeviceType m_after;
};

} // namespace

ReportViewer::ReportViewer(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    // The dark role fills the dead space around the page; the page itself is filled with the Base
    // colour in paintEvent.
    setBackgroundRole(QPalette::Dark);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
    // Mouse tracking delivers moves with no button held, which the hover cursor and tooltip over
    // figures need.
    viewport()->setMouseTracking(true);
}

ReportViewer::~ReportViewer() = default;

// Old pages are dropped; new ones come only from generate().
void ReportViewer::setReport(Report* report)
{
    m_report = report;
    m_pages = {};
    m_pageIndex = -1;
    m_selectedItem = -1;
    updateScrollBars();
    viewport()->update();
}

void ReportViewer::setClock(ReportGenerator::Clock clock)
{
    // Later generate() and print() calls use a generator built on this clock.
    m_generator = ReportGenerator(std::move(clock));
}

void ReportViewer::generate()
{
    if (m_busy || !m_report)
        return;
    {
        // The inner block ends the busy scope before showPage, so pageChanged handlers find the
        // viewer not busy and their navigation is not ignored.
        BusyScope busy(*this);
        setStatus(tr("Gerando o relatório..."));
        // Pages are generated into a local first, so a failure leaves the previous pages on
        // display.
        PageModel pages;
        try {
            pages = m_generator.generate(*m_report);
        } catch (...) {
            setStatus(tr("O relatório não pôde ser gerado."));
            throw;
        }
        m_pages = std::move(pages);
        // Resetting the index to -1 stops showPage(0) from returning early as if that page were
        // already shown.
        m_pageIndex = -1;
        m_selectedItem = -1;
    }
    showPage(0);
}

void ReportViewer::print()
{
    if (m_busy || !m_report)
        return;
    BusyScope busy(*this);
    // The report prints as the Printer device and goes back to Screen when the scope ends, also on
    // an exception.
    const DeviceTypeScope printer(*m_report, DeviceType::Printer, DeviceType::Screen);
    setStatus(tr("Imprimindo..."));
    try {
        // The page offered is absolutePageNo(), which is 0 while no page is shown. A cancelled
        // dialog is not reported here.
        printReport(*m_report, PrintJob{this, absolutePageNo()}, m_generator);
    } catch (...) {
        // On success or failure, the status goes back from "Imprimindo..." to the page status.
        updatePageStatus();
        throw;
    }
    updatePageStatus();
}

const Page* ReportViewer::currentPage() const
{
    if (m_pageIndex < 0 || m_pageIndex >= pageCount())
        return nullptr;
    return &m_pages.pages[std::size_t(m_pageIndex)];
}

void ReportViewer::firstPage()
{
    gotoPage(1);
}

void ReportViewer::priorPage()
{
    // m_pageIndex is 0-based, so passing it as a 1-based number means the previous page. Example:
    // index 3 (page 4) gives gotoPage(3), which shows index 2.
    if (m_pageIndex > 0)
        gotoPage(m_pageIndex);
}

void ReportViewer::nextPage()
{
    // index + 2 is the next page in 1-based numbers. Past the end it clamps to the last page,
    // which showPage then ignores as already shown.
    gotoPage(m_pageIndex + 2);
}

void ReportViewer::lastPage()
{
    gotoPage(pageCount());
}

void ReportViewer::gotoPage(int pageNo)
{
    if (m_busy || pageCount() == 0 || pageNo < 1)
        return;
    showPage(std::min(pageNo, pageCount()) - 1);
}

void ReportViewer::showPage(int index)
{
    // Asking for the page already shown emits no pageChanged and keeps the scroll position.
    if (index < 0 || index >= pageCount() || index == m_pageIndex)
        return;
    m_pageIndex = index;
    m_selectedItem = -1;
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    updatePageStatus();
    Q_EMIT pageChanged(absolutePageNo());
}

void ReportViewer::setZoomSetting(ZoomSetting setting)
{
    m_zoomSetting = setting;
    updateScrollBars();
    viewport()->update();
}

void ReportViewer::setZoomPercentage(int percent)
{
    m_zoomPercent = std::clamp(percent, kMinZoom, kMaxZoom);
    setZoomSetting(ZoomSetting::Percentage);
}

int ReportViewer::zoomPercentage() const
{
    // Gives the effective percentage for the fitting settings too, as a ratio to the screen's
    // pixels per millimetre at 100%.
    return qRound(pixelsPerMm() / screenPixelsPerMm() * 100);
}

QSizeF ReportViewer::currentPageSizeMm() const
{
    if (const Page* page = currentPage())
        return page->sizeMm;
    if (m_report)
        return m_report->pageSetup().pageSizeMm();
    // Fallback in millimetres when there is neither a page nor a report.
    return {215.9, 279.4};
}

double ReportViewer::screenPixelsPerMm() const
{
    return logicalDpiX() / kMmPerInch;
}

double ReportViewer::pixelsPerMm() const
{
    const QSizeF page = currentPageSizeMm();
    // The area is the viewport less the dead space on both sides. max(1, ...) keeps the scale
    // positive when the viewport is smaller than that margin.
    const QSize area = viewport()->size() - QSize(2 * kDeadSpace, 2 * kDeadSpace);
    const double widthFit = std::max(1, area.width()) / page.width();
    switch (m_zoomSetting) {
    case ZoomSetting::PageWidth:
        return widthFit;
    case ZoomSetting::WholePage:
        // Takes the smaller fit. Example: a 600×800 px area and a 210×297 mm page give a width fit
        // of 2.857 and a height fit of 2.694, so 2.694 px/mm.
        return std::min(widthFit, std::max(1, area.height()) / page.height());
    case ZoomSetting::Percentage:
        break;
    }
    return m_zoomPercent / 100.0 * screenPixelsPerMm();
}

void ReportViewer::updateScrollBars()
{
    const QSizeF page = currentPageSizeMm() * pixelsPerMm();
    // The content is the page in pixels plus the dead space. When it fits the viewport, a range of
    // 0 hides scrolling.
    const QSize content(qCeil(page.width()) + 2 * kDeadSpace, qCeil(page.height()) + 2 * kDeadSpace);
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, content.height() - view.height()));
    verticalScrollBar()->setPageStep(view.height());
}

void ReportViewer::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The fitting zoom settings depend on the viewport size, so the ranges are recomputed on every
    // resize.
    updateScrollBars();
}

QPointF ReportViewer::pageOrigin() const
{
    const double width = currentPageSizeMm().width() * pixelsPerMm();
    // Small pages are centred; larger ones scroll.
    const double x = width + 2 * kDeadSpace < viewport()->width()
                         ? (viewport()->width() - width) / 2
                         : kDeadSpace - horizontalScrollBar()->value();
    // Vertically the page always starts kDeadSpace below the top, minus the scroll offset.
    return {x, double(kDeadSpace - verticalScrollBar()->value())};
}

QPointF ReportViewer::viewportPosition(const QPointF& pointMm) const
{
    return pageOrigin() + pointMm * pixelsPerMm();
}

void ReportViewer::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const Page* page = currentPage();
    if (!page)
        return;
    const double scale = pixelsPerMm();
    const QPointF origin = pageOrigin();
    painter.fillRect(QRectF(origin, page->sizeMm * scale), palette().color(QPalette::Base));
    painter.save();
    painter.translate(origin);
    // The factor is the zoom ratio, 1.0 at 100%, applied after translating to the page origin.
    painter.scale(scale / screenPixelsPerMm(), scale / screenPixelsPerMm());
    paintPage(*page, painter);
    // The outline is drawn after restore, in plain viewport pixels, so its pen width does not grow
    // with the zoom.
    painter.restore();
    if (const DrawItem* selected = selectedFigure()) {
        const QRectF box = selected->bounds();
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
        painter.setBrush(Qt::NoBrush);
        // Widened a few pixels outward so the outline does not cover the figure's edges.
        painter.drawRect(QRectF(viewportPosition(box.topLeft()), box.size() * scale)
                             .adjusted(-2, -1, 2, 1));
    }
}

QString ReportViewer::figureHint()
{
    return tr("Clique duas vezes (ou selecione e tecle Enter) para ver os documentos deste valor");
}

void ReportViewer::setFiguresOpenable(bool on)
{
    m_figuresOpenable = on;
    // Switching the mode either way drops the selection and the hover cursor.
    m_selectedItem = -1;
    viewport()->unsetCursor();
    viewport()->update();
}

const DrawItem* ReportViewer::figureAt(const QPoint& viewportPos) const
{
    const Page* page = currentPage();
    if (!m_figuresOpenable || !page || m_busy)
        return nullptr;
    // Converts viewport pixels to page millimetres before asking the page.
    return page->figureAt((QPointF(viewportPos) - pageOrigin()) / pixelsPerMm());
}

const DrawItem* ReportViewer::selectedFigure() const
{
    const Page* page = currentPage();
    // The index is checked against the items of the page shown now.
    if (!page || m_selectedItem < 0 || m_selectedItem >= int(page->items.size()))
        return nullptr;
    return &page->items[std::size_t(m_selectedItem)];
}

bool ReportViewer::openSelectedFigure()
{
    const DrawItem* selected = selectedFigure();
    if (!selected || m_busy)
        return false;
    // A copy: whoever opens the figure may produce the pages again.
    const DrillKey key = *selected->drill;
    Q_EMIT figureActivated(key);
    return true;
}

void ReportViewer::mouseMoveEvent(QMouseEvent* event)
{
    if (figureAt(event->position().toPoint())) {
        viewport()->setCursor(Qt::PointingHandCursor);
        viewport()->setToolTip(figureHint());
    } else {
        viewport()->unsetCursor();
        viewport()->setToolTip(QString());
    }
    QAbstractScrollArea::mouseMoveEvent(event);
}

void ReportViewer::selectAt(const QPoint& viewportPos)
{
    const DrawItem* hit = figureAt(viewportPos);
    // The selected index is the hit's distance from the start of the page's items. A click on
    // empty space gives -1 and clears the selection.
    const int index = hit ? int(hit - currentPage()->items.data()) : -1;
    if (index != m_selectedItem) {
        m_selectedItem = index;
        viewport()->update();
    }
}

void ReportViewer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        selectAt(event->position().toPoint());
    QAbstractScrollArea::mousePressEvent(event);
}

void ReportViewer::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Non-left double-clicks go to the base class; a left one selects and then opens in one step.
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mouseDoubleClickEvent(event);
    selectAt(event->position().toPoint());
    openSelectedFigure();
}

void ReportViewer::setStatus(const QString& text)
{
    // statusChanged is emitted only when the text really changes.
    if (text == m_status)
        return;
    m_status = text;
    Q_EMIT statusChanged(text);
}

void ReportViewer::updatePageStatus()
{
    // With no pages, the status is empty.
    setStatus(pageCount() ? tr("Página %1 de %2").arg(absolutePageNo()).arg(pageCount()) : QString());
}

} // namespace zepra::report
