#pragma once

#include "PageModel.h"
#include "ReportGenerator.h"

#include <QAbstractScrollArea>

namespace zepra::report {

class Report;

// The screen device: shows one page of a report at a time, with zoom and
// navigation. It produces the pages when asked (generate), not when a
// report is attached. Navigation asked for while it is busy producing or
// printing is ignored.
//
// Errors of the report (data, before-print events, printer) pass to the
// caller of generate() and print().
class ReportViewer : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class ZoomSetting { PageWidth, WholePage, Percentage };
    static constexpr int kMinZoom = 25;
    static constexpr int kMaxZoom = 250;
    // Space around the page, in pixels.
    static constexpr int kDeadSpace = 30;

    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    // The report stays the caller's.
    void setReport(Report* report);
    Report* report() const { return m_report; }
    void setClock(ReportGenerator::Clock clock);

    // Produces the report's pages for the screen and shows the first one.
    void generate();
    // Prints the report through the print dialog with the report's own
    // settings, offering the page on display as the current page; the
    // report goes back to the screen device afterwards.
    void print();
    bool isBusy() const { return m_busy; }

    const PageModel& pages() const { return m_pages; }
    int pageCount() const { return m_pages.pageCount(); }
    // From 1; 0 while there are no pages.
    int absolutePageNo() const { return m_pageIndex + 1; }

    void firstPage();
    void priorPage();
    void nextPage();
    void lastPage();
    // Below 1 nothing happens; beyond the last page, the last page shows.
    void gotoPage(int pageNo);

    ZoomSetting zoomSetting() const { return m_zoomSetting; }
    void setZoomSetting(ZoomSetting setting);
    // The percentage the page shows at (for the fitting settings too).
    int zoomPercentage() const;
    // Percentage setting, kept within 25..250.
    void setZoomPercentage(int percent);

    QString statusText() const { return m_status; }

    // Figures that carry a DrillKey may be opened: the pointer turns into a
    // pointing hand over them with a hint, a click selects one (outlined),
    // a double-click opens it. Off until a caller can open them.
    void setFiguresOpenable(bool on);
    bool figuresOpenable() const { return m_figuresOpenable; }
    // The figure selected on the page on display, or null.
    const DrawItem* selectedFigure() const;
    // Asks to open the selected figure (figureActivated); false without one.
    bool openSelectedFigure();
    // Where a point of the page on display (millimetres) is in the viewport.
    QPointF viewportPosition(const QPointF& pointMm) const;
    static QString figureHint();

Q_SIGNALS:
    void pageChanged(int absolutePageNo);
    void statusChanged(const QString& text);
    void figureActivated(const zepra::report::DrillKey& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    class BusyScope;
    const Page* currentPage() const;
    double pixelsPerMm() const;
    double screenPixelsPerMm() const;
    QSizeF currentPageSizeMm() const;
    void showPage(int index);
    void updateScrollBars();
    void setStatus(const QString& text);
    void updatePageStatus();
    QPointF pageOrigin() const;
    const DrawItem* figureAt(const QPoint& viewportPos) const;
    void selectAt(const QPoint& viewportPos);

    Report* m_report = nullptr;
    ReportGenerator m_generator;
    PageModel m_pages;
    int m_pageIndex = -1;
    ZoomSetting m_zoomSetting = ZoomSetting::PageWidth;
    int m_zoomPercent = 100;
    bool m_busy = false;
    QString m_status;
    bool m_figuresOpenable = false;
    int m_selectedItem = -1; // index in the items of the page on display

};

} // namespace zepra::report
