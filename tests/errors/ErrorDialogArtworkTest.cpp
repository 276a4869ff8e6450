// The error dialog as it is painted: its navy frame on every edge, its own
// icon, and the whole picture against a reference, with and without a long
// message. Rendered offscreen, without a database.
#include "errors/U_Erro.h"

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace zepra;

namespace {

const QRgb kNavy = qRgb(0x00, 0x00, 0x80);

QImage painted(errors::TF_Erro& dialog)
{
    return dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString longMessage()
{
    return QStringLiteral(
        "Não foi possível concluir a operação: o lançamento contábil do documento 123456 "
        "refere-se a uma conta que não aceita movimento no período informado. Verifique o "
        "plano de contas e o calendário contábil da empresa antes de tentar novamente, ou "
        "procure o administrador do sistema com as informações técnicas desta mensagem.");
}

// The pixels on the outermost ring of the picture that are not navy.
QStringList offFrame(const QImage& image, int ring)
{
    QStringList wrong;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool edge = x < ring || y < ring || x >= image.width() - ring || y >= image.height() - ring;
            if (edge && image.pixel(x, y) != kNavy)
                wrong << QStringLiteral("(%1,%2)").arg(x).arg(y);
        }
    }
    return wrong;
}

// The share of pixels of the two pictures that differ visibly.
double differingShare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 1.0;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 48 || std::abs(qGreen(p) - qGreen(q)) > 48 ||
                std::abs(qBlue(p) - qBlue(q)) > 48)
                ++differing;
        }
    }
    return double(differing) / (qint64(a.width()) * a.height());
}

struct Case {
    const char* name;
    QString message;
    const char* reference;
};

class ErrorDialogArtwork : public ::testing::TestWithParam<Case> {};

TEST_P(ErrorDialogArtwork, IsFramedInNavyAndMatchesItsReference)
{
    errors::TF_Erro dialog;
    dialog.Memo1->setPlainText(GetParam().message);
    const QImage image = painted(dialog);
    ASSERT_EQ(image.size(), QSize(479, 208));

    // The frame reads on white and on grey: two navy pixels on every edge,
    // whatever the message.
    const QStringList wrong = offFrame(image, 2);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " pixels of the frame are not navy, first "
                                 << wrong.mid(0, 5).join(QLatin1Char(' ')).toStdString();

    // The icon is the dialog's own navy drawing, at 164,14 and 53 x 57.
    EXPECT_EQ(dialog.Image2->geometry(), QRect(164, 14, 53, 57));
    int navy = 0;
    for (int y = 14; y < 14 + 57; ++y)
        for (int x = 164; x < 164 + 53; ++x)
            navy += image.pixel(x, y) == kNavy;
    EXPECT_GT(navy, 53 * 57 / 5) << "the icon is not drawn in navy";
    EXPECT_EQ(image.pixel(164 + 26, 14 + 30), qRgb(255, 255, 255)) << "no white mark in the icon";

    const QString referenceFile =
        QStringLiteral(ZEPRA_SOURCE_DIR "/tests/errors/reference/") + QLatin1String(GetParam().reference);
    if (qEnvironmentVariableIsSet("ZEPRA_UPDATE_REFERENCE_IMAGES"))
        image.save(referenceFile);
    const QImage reference(referenceFile);
    ASSERT_FALSE(reference.isNull()) << "no reference " << referenceFile.toStdString();
    // Text may be anti-aliased a little differently from one machine to the
    // next; the artwork, the layout and the words may not.
    const double share = differingShare(image, reference.convertToFormat(QImage::Format_RGB32));
    EXPECT_LT(share, 0.01) << "differs from " << referenceFile.toStdString() << " in " << share * 100
                           << "% of its pixels";
}

INSTANTIATE_TEST_SUITE_P(Cases, ErrorDialogArtwork,
                         ::testing::Values(Case{"NoMessage", QString(), "error_dialog_empty.png"},
                                           Case{"LongMessage", longMessage(), "error_dialog_long_message.png"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
