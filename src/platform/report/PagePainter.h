#pragma once

#include "PageModel.h"

#include <QPageLayout>

class QPainter;
class QPaintDevice;
class QTransform;

namespace zepra::report {

// Draws one page of the model with the painter, the paper's top left corner
// at the painter's origin, millimetres converted with the resolution of the
// painter's device. Screen, printer and PDF all paint through here; a
// viewer that zooms scales the painter first.
void paintPage(const Page& page, QPainter& painter);

// The page as a printer or PDF writer should set it up: the page's size and
// orientation, no device margins.
QPageLayout pageLayoutFor(const Page& page);

// The page put on another paper: that paper in the page's orientation, and
// the transformation that scales the page down to fit it whole, centred
// (a page never grows). A letter page on A4 keeps its layout, 2.7 % smaller.
QPageLayout pageLayoutOn(const Page& page, const QPageSize& paper);
QTransform fitOnPaper(const Page& page, const QPageSize& paper, const QPaintDevice& device);

} // namespace zepra::report
