#pragma once

// The preview a report window opens, met as a user meets it: once its
// report has paged, a printed figure opened into its documents, the lists
// that show handed to the test and closed.

#include "ModalDriver.h"
#include "ReportRunDriver.h"

#include "forms/drill/DocumentListDialog.h"
#include "forms/preview/U_Preview.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportViewer.h"

#include <gtest/gtest.h>

#include <QTest>

#include <functional>

namespace zepra::test {

// The modal window as a preview whose report has run and paged; nullptr
// when it is another window or the report does not come, the test failed
// and the window closed.
inline forms::TF_Preview* pagedPreview(QWidget* modal)
{
    auto* preview = qobject_cast<forms::TF_Preview*>(modal);
    if (!preview)
        ADD_FAILURE() << "unexpected window " << modal->metaObject()->className();
    else if (!QTest::qWaitFor([preview] { return preview->executed() && preview->viewer()->pageCount() > 0; },
                              kPatienceMs))
        ADD_FAILURE() << "the preview shows no pages";
    else
        return preview;
    modal->close();
    return nullptr;
}

// While it lives, each document list that shows is handed to `seen` and
// closed; any other window (but a run's progress) fails the test. The lists
// open from within the preview's own loop, so a watcher made inside the
// preview's answer is the one that sees them.
class DocumentListWatcher {
public:
    explicit DocumentListWatcher(std::function<void(forms::DocumentListDialog&)> seen)
        : m_watcher(
            [seen = std::move(seen)](QWidget* modal) {
                if (auto* list = qobject_cast<forms::DocumentListDialog*>(modal))
                    seen(*list);
                else
                    ADD_FAILURE() << "unexpected window " << modal->metaObject()->className();
                modal->close();
            },
            exceptRunProgress())
    {
    }

private:
    ModalWatcher m_watcher;
};

// Where `figure` is on the viewer's screen.
inline QPoint onScreen(report::ReportViewer& viewer, const report::DrawItem& figure)
{
    return viewer.viewportPosition(figure.bounds().center()).toPoint();
}

// Double-clicks `figure` in the preview.
inline void doubleClick(report::ReportViewer& viewer, const report::DrawItem& figure)
{
    QTest::mouseDClick(viewer.viewport(), Qt::LeftButton, {}, onScreen(viewer, figure));
}

} // namespace zepra::test
