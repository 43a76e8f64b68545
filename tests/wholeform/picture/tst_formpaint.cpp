/*
 * Tests how a VB form and its .frx are read and then drawn, down to single pixels. fixture()
 * builds the .frx bytes and their offsets, formText() writes a form that refers to those offsets,
 * and init() saves both in a temporary directory. readFormLayout fills a FormLayout and a
 * FormPaint that share one numbering: an object's position in layout.objects is also the index for
 * the paint's texts, styles, lists and pictures. A FormPicture made from the two is painted at
 * 1/15 pixel per twip into an image whose pixels are compared. Other tests build their form text
 * in memory or read real forms from the corpus.
 */
#include "ClassicControls.h"
#include "FormLayout.h"
#include "FormPaint.h"
#include "FormPicture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Pixels are compared for exact equality, so these must match the form text. VB writes a colour as
// blue, green, red: the label's &H00800000& is blue 128, and the shape's &H000000FF& is red 255.
const QColor Navy(0, 0, 128);
const QColor Red(255, 0, 0);

// Appends the low bytes of value, lowest byte first: 10 with size 2 becomes 0A 00. Bytes above
// size are dropped without a word, so the value has to fit.
void appendNumber(QByteArray& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.append(char(value >> (8 * i) & 0xFF));
}

// The .frx VB writes for a two-line caption, three list items and a 16 x 16 red bitmap, and the offsets of each.
struct Fixture {
    // The offsets count bytes from the start of frx. They must be taken while it is built, each
    // just before its record is appended.
    QByteArray frx;
    // The caption is the first record, so its offset stays 0 and fixture() never sets it.
    uint32_t caption = 0, list = 0, picture = 0;
};

// Three records back to back. The caption takes 1 + 23 bytes, so the list starts at 24; the list
// takes 4 + 7 + 6 + 12 = 29 bytes, so the picture starts at 53. frxCutOrMissing_data relies on
// these positions for its cut at 60.
Fixture fixture() {
    Fixture f;
    const QByteArray caption("First line\r\nSecond line");
    // The caption's length goes into a single byte, so a longer caption must stay within 255 bytes
    // to fit this form of record.
    f.frx.append(char(caption.size()));
    f.frx.append(caption);
    f.list = uint32_t(f.frx.size());
    const QList<QByteArray> items{"Alpha", "Beta", "Gamma & Co"};
    // The list record is a two-byte item count, a second two-byte number, then each item behind
    // its own two-byte length.
    appendNumber(f.frx, uint32_t(items.size()), 2);
    // This equals the length of the longest item, "Gamma & Co", so look at it again when the items
    // change.
    appendNumber(f.frx, 10, 2);
    for (const QByteArray& item : items) {
        appendNumber(f.frx, uint32_t(item.size()), 2);
        f.frx.append(item);
    }
    f.picture = uint32_t(f.frx.size());
    QImage bitmap(16, 16, QImage::Format_RGB32);
    bitmap.fill(Red);
    // The bitmap is encoded into memory first, because the record states its size before its
    // bytes.
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    bitmap.save(&buffer, "BMP");
    // The first size counts all that follows it: the four-byte tag, the four-byte second size and
    // the bitmap, hence the 8 added.
    appendNumber(f.frx, uint32_t(bmp.size() + 8), 4);
    // The explicit length keeps the two NUL bytes; without it the append would stop after "lt".
    f.frx.append("lt\0\0", 4);
    appendNumber(f.frx, uint32_t(bmp.size()), 4);
    f.frx.append(bmp);
    return f;
}

// Fills in the three .frx offsets as four hexadecimal digits: 0000 for the caption, 0018 for the
// list and 0035 for the picture. The objects come out as 0 form, 1 label, 2 list box, 3 picture
// box, 4 line and 5 menu, the numbers the tests use, so a new control belongs after these or the
// tests must be renumbered.
QByteArray formText(const Fixture& f) {
    return QStringLiteral("VERSION 5.00\r\n"
                          "Begin VB.Form frmPaint \r\n"
                          "   BorderStyle     =   3  'Fixed Dialog\r\n"
                          "   Caption         =   \"Paint && Co\"\r\n"
                          "   ClientHeight    =   3000\r\n"
                          "   ClientLeft      =   60\r\n"
                          "   ClientTop       =   400\r\n"
                          "   ClientWidth     =   6000\r\n"
                          "   BeginProperty Font \r\n"
                          "      Name            =   \"Arial\"\r\n"
                          "      Size            =   12\r\n"
                          "      Charset         =   0\r\n"
                          "      Weight          =   700\r\n"
                          "      Underline       =   0   'False\r\n"
                          "      Italic          =   -1  'True\r\n"
                          "      Strikethrough   =   0   'False\r\n"
                          "   EndProperty\r\n"
                          "   Begin VB.Label lblTitle \r\n"
                          "      Alignment       =   2  'Center\r\n"
                          "      BackColor       =   &H00800000&\r\n"
                          "      Caption         =   \"frmPaint.frx\":%1\r\n"
                          "      ForeColor       =   &H00FFFFFF&\r\n"
                          "      Height          =   1200\r\n"
                          "      Left            =   0\r\n"
                          "      Top             =   0\r\n"
                          "      Width           =   6000\r\n"
                          "   End\r\n"
                          "   Begin VB.ListBox lstItems \r\n"
                          "      FontName        =   \"Courier New\"\r\n"
                          "      FontSize        =   9.75\r\n"
                          "      FontBold        =   0   'False\r\n"
                          "      Height          =   1200\r\n"
                          "      Left            =   0\r\n"
                          "      List            =   \"frmPaint.frx\":%2\r\n"
                          "      Top             =   1500\r\n"
                          "      Width           =   3000\r\n"
                          "   End\r\n"
                          "   Begin VB.PictureBox picLogo \r\n"
                          "      BorderStyle     =   0  'None\r\n"
                          "      Height          =   600\r\n"
                          "      Left            =   4000\r\n"
                          "      Picture         =   \"frmPaint.frx\":%3\r\n"
                          "      Top             =   1500\r\n"
                          "      Width           =   600\r\n"
                          "   End\r\n"
                          "   Begin VB.Line linEtched \r\n"
                          "      BorderColor     =   &H80000010&\r\n"
                          "      BorderWidth     =   3\r\n"
                          "      X1              =   0\r\n"
                          "      X2              =   6000\r\n"
                          "      Y1              =   2850\r\n"
                          "      Y2              =   2850\r\n"
                          "   End\r\n"
                          "   Begin VB.Menu mnuFile \r\n"
                          "      Caption         =   \"&File\"\r\n"
                          "   End\r\n"
                          "End\r\n"
                          "Attribute VB_Name = \"frmPaint\"\r\n")
        .arg(f.caption, 4, 16, QLatin1Char('0'))
        .arg(f.list, 4, 16, QLatin1Char('0'))
        .arg(f.picture, 4, 16, QLatin1Char('0'))
        .toLatin1();
}

// QVERIFY returns from this helper alone: a failed open is recorded as a test failure, but the
// caller goes on. Opening for writing empties an existing file first, so a shorter content leaves
// no old tail behind.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Paints the client area only, without title bar or menu bar. A new QImage holds undefined pixels,
// so it is filled with white first. The size is the client area times the scale: 6000 x 3000 twips
// at 1/15 give 400 x 200.
QImage render(const FormPicture& picture, double scale, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.paint(painter, scale);
    return image;
}

// The columns that hold a pixel of that colour within the rows given.
std::pair<int, int> columnsOf(const QImage& image, const QColor& colour, int top, int bottom) {
    // A colour that is not found leaves {image width, -1}, so both "right > left" and "second > 0"
    // are false for it. The row bottom itself is not searched.
    int left = image.width(), right = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

} // namespace

// Qt Test runs each private slot as a test, in the order declared, and a slot named with _data
// supplies the rows for the test of the same name.
class FormPaintTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row. Writing both files anew gives the rows of
    // frxCutOrMissing a whole .frx again after an earlier row deleted or shortened it.
    void init() {
        QVERIFY(m_dir.isValid());
        const Fixture f = fixture();
        write(m_dir.filePath(QStringLiteral("frmPaint.frx")), f.frx);
        write(m_dir.filePath(QStringLiteral("frmPaint.frm")), formText(f));
    }

    // What the form file and its .frx say, as the picture reads them.
    void readsPropertiesAndFrx() {
        FormPaint paint;
        const FormLayout layout = readFormLayout(m_dir.filePath(QStringLiteral("frmPaint.frm")), {}, paint);
        QCOMPARE(layout.objects.size(), size_t(6));
        // An entry that cannot be read from the .frx is reported as a notice, so an empty list
        // shows that all three references were resolved.
        QVERIFY(paint.notices.isEmpty());
        // The doubled ampersand is kept as the file has it; reading does not turn it into one.
        QCOMPARE(paint.text(0), QStringLiteral("Paint && Co"));
        QCOMPARE(paint.text(1), QStringLiteral("First line\r\nSecond line"));
        QCOMPARE(*paint.listOf(2), (QStringList{"Alpha", "Beta", "Gamma & Co"}));
        // Checked before the next line dereferences it, as a picture that was not read gives null.
        QVERIFY(paint.pictureOf(3, u"Picture"));
        QCOMPARE(QImage::fromData(*paint.pictureOf(3, u"Picture")).size(), QSize(16, 16));
        // One font for the form and one for the list box; the label names none and so adds none.
        QCOMPARE(paint.fonts.size(), size_t(2));
        const FormFont& formFont = paint.fonts[size_t(paint.styleOf(0)->font)];
        // Weight 700 is read as bold and Italic -1 as true, VB's True being -1.
        QCOMPARE(formFont, (FormFont{QStringLiteral("Arial"), 12, true, true, false, false}));
        const FormFont& listFont = paint.fonts[size_t(paint.styleOf(2)->font)];
        QCOMPARE(listFont.name, QStringLiteral("Courier New"));
        QCOMPARE(listFont.size, 9.75f);
        QCOMPARE(ClassicControls::vbColour(paint.styleOf(1)->backColor, Qt::black), Navy);
        // With the high bit set, the low part is the number of a Windows system colour instead of
        // a colour; 16 is the button shadow, expected here as mid grey.
        QCOMPARE(ClassicControls::vbColour(paint.styleOf(4)->borderColor, Qt::black), QColor(128, 128, 128));
        QCOMPARE(paint.styleOf(4)->borderWidth, int16_t(3));
        QCOMPARE(paint.text(5), QStringLiteral("&File"));
    }

    // The label without a font of its own takes the form's, at one pixel per 15 twips: 12 points are 16 pixels.
    // Styles are kept once each: members of an array that differ, or that set nothing, keep their own.
    void sharesStylesPerObject() {
        QByteArray form = "VERSION 5.00\r\nBegin VB.Form frmStyles \r\n   ClientHeight = 3000\r\n   ClientLeft = "
                          "60\r\n   ClientTop = 400\r\n   ClientWidth = 6000\r\n";
        // One label per entry, and the empty entry stands for a label without a BackColor line.
        // The repeats are there on purpose: two equal neighbours, and the same red again after
        // other values.
        const QList<QByteArray> backColors{"&H000000FF&", "&H000000FF&", "", "&H0000FF00&", "&H000000FF&"};
        for (qsizetype i = 0; i < backColors.size(); ++i) {
            form += "   Begin VB.Label lblItem \r\n      Index = " + QByteArray::number(i) + "\r\n";
            if (!backColors[i].isEmpty())
                form += "      BackColor = " + backColors[i] + "\r\n";
            form += "      Alignment = 1\r\n      Height = 300\r\n      Width = 900\r\n   End\r\n";
        }
        form += "End\r\n";
        FormPaint paint;
        const FormLayout layout = readFormLayout(form, QStringLiteral("frmStyles.frm"), {}, paint);
        QCOMPARE(layout.objects.size(), size_t(6));
        // The form sets only its client values, none of which belongs to a style, so it has none.
        QVERIFY(!paint.styleOf(0));
        for (qsizetype i = 0; i < backColors.size(); ++i) {
            // Object 0 is the form, so label i is object i + 1. Even the label without a BackColor
            // has a style, because each label sets Alignment.
            const FormPaint::Style* style = paint.styleOf(size_t(i) + 1);
            QVERIFY(style);
            QCOMPARE(style->alignment, int8_t(1));
            // mid(2, 8) cuts the digits out of the VB literal: "&H000000FF&" gives "000000FF",
            // which is 255.
            QCOMPARE(style->backColor,
                     backColors[i].isEmpty() ? FormPaint::NoColor : backColors[i].mid(2, 8).toUInt(nullptr, 16));
        }
        // A style for each label would make five entries; four show that sharing took place.
        QCOMPARE(paint.styles.size(), size_t(4));
    }

    // Each entry is the object the layout has at that place, whatever stands in the header: there a Begin begins
    // no object, and what follows it sets the form's values, as the import reads it.
    void entriesFollowTheLayoutsObjects_data() {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QString>("formText");
        // Comes last in each header below, so that a Begin put before it still stands in the
        // header.
        const QByteArray client = "   ClientHeight = 3000\r\n   ClientLeft = 60\r\n   ClientTop = 400\r\n"
                                  "   ClientWidth = 6000\r\n";
        QTest::newRow("a plain header") << "   Caption = \"Form\"\r\n" + client << QStringLiteral("Form");
        // lblEarly's Caption is read after the form's own and replaces it, so the form ends up
        // with "Early".
        QTest::newRow("a Begin in the header")
            << "   Caption = \"Form\"\r\n   Begin VB.Label lblEarly \r\n      Caption = \"Early\"\r\n   End\r\n" +
                   client
            << QStringLiteral("Early");
        // Here the form's own Caption comes after lblEarly's, so the last value read is "Form"
        // again. The Font block adds a nested end that must not upset where the header's Begin
        // closes.
        QTest::newRow("a Begin and a block before the client values")
            << "   Begin VB.Label lblEarly \r\n      BeginProperty Font \r\n         Name = \"Arial\"\r\n"
               "      EndProperty\r\n      Caption = \"Early\"\r\n   End\r\n   Caption = \"Form\"\r\n" +
                   client
            << QStringLiteral("Form");
    }
    void entriesFollowTheLayoutsObjects() {
        QFETCH(QByteArray, header);
        QFETCH(QString, formText);
        const QByteArray form =
            "VERSION 5.00\r\nBegin VB.Form frmOrder \r\n" + header +
            "   Begin VB.Label lblLate \r\n      BackColor = &H000000FF&\r\n      Caption = \"Late\"\r\n"
            "      Height = 300\r\n      Width = 900\r\n   End\r\n   Begin VB.Line linLast \r\n"
            "      X1 = 10\r\n      X2 = 20\r\n   End\r\nEnd\r\nAttribute VB_Name = \"frmOrder\"\r\n";
        FormPaint paint;
        const FormLayout layout = readFormLayout(form, QStringLiteral("frmOrder.frm"), {}, paint);
        // The form, lblLate and linLast: lblEarly must not be counted, or the entries after it
        // would shift by one against the layout.
        QCOMPARE(layout.objects.size(), size_t(3));
        QCOMPARE(layout.objects[1].row.OBJNAME, QStringLiteral("lblLate"));
        QCOMPARE(paint.text(0), formText);
        QCOMPARE(paint.text(1), QStringLiteral("Late"));
        QVERIFY(paint.styleOf(1));
        QCOMPARE(paint.styleOf(1)->backColor, 0x000000FFu);
        QVERIFY(paint.lineOf(2));
        // Place 2 of a line's coordinates holds X2, here 20, which cannot be mistaken for X1, here
        // 10.
        QCOMPARE((*paint.lineOf(2))[2], 20);
    }

    // At 1/15 pixel per twip the client is 400 x 200 pixels, the label rows 0 to 79, the list and
    // the picture start at row 100, and the line lies at row 190. The sampled points below depend
    // on those places.
    void drawsFontColoursAlignmentAndPicture() {
        FormPaint paint;
        const FormLayout layout = readFormLayout(m_dir.filePath(QStringLiteral("frmPaint.frm")), {}, paint);
        const FormPicture picture(layout, paint);
        const QFont font = picture.fontOf(1, 1.0 / 15);
        QCOMPARE(font.pixelSize(), 16);
        QVERIFY(font.bold());
        QVERIFY(font.italic());
        // 9.75 points are 195 twips, and 195 / 15 = 13 pixels.
        QCOMPARE(picture.fontOf(2, 1.0 / 15).pixelSize(), 13);
        const QImage image = render(picture, 1.0 / 15, QSize(400, 200));
        // A corner of the label, clear of its centred text, so it shows the BackColor alone.
        QCOMPARE(image.pixelColor(2, 2), Navy);
        // White text in the label, centred across its 400 pixels.
        const auto [left, right] = columnsOf(image, Qt::white, 0, 80);
        QVERIFY2(right > left, "no white text in the label");
        // The middle of the text may be up to 6 pixels off 200, since the outermost columns of
        // pure white depend on the glyphs of the font in use.
        QVERIFY2(std::abs((left + right) / 2 - 200) <= 6, qPrintable(QStringLiteral("%1..%2").arg(left).arg(right)));
        // Two lines: white pixels below the first line's height.
        QVERIFY(columnsOf(image, Qt::white, 22, 44).second > 0);
        // Integer division puts the picture box at (266, 100); 8 further in each way is the middle
        // of the 16 x 16 bitmap.
        QCOMPARE(image.pixelColor(4000 / 15 + 8, 1500 / 15 + 8), Red);
        // The line's BorderColor, three pixels wide.
        QCOMPARE(image.pixelColor(100, 190), QColor(128, 128, 128));
        // Y 2850 is row 190. A line one pixel wide would leave row 191 white, so this second row
        // shows that BorderWidth counts.
        QCOMPARE(image.pixelColor(100, 191), QColor(128, 128, 128));
    }

    // A form grown past its design size shows its BackColor over all of the client area, as VB paints it.
    void theBackColorFillsTheGrownClient() {
        // The design size is 3000 x 1500 twips, or 200 x 100 pixels; the image below is twice that
        // each way.
        const QByteArray form = "VERSION 5.00\r\nBegin VB.Form frmGreen \r\n   BackColor = &H00004000&\r\n"
                                "   ClientHeight = 1500\r\n   ClientLeft = 60\r\n   ClientTop = 400\r\n"
                                "   ClientWidth = 3000\r\nEnd\r\n";
        FormPaint paint;
        const FormLayout layout = readFormLayout(form, QStringLiteral("frmGreen.frm"), {}, paint);
        const FormPicture picture(layout, paint);
        QImage image(400, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // paint() is given no size, so the clip is set to the grown client area of 400 x 200.
        painter.setClipRect(QRectF(0, 0, 400, 200));
        picture.paint(painter, 1.0 / 15);
        painter.end();
        const QColor green(0, 0x40, 0);
        QCOMPARE(image.pixelColor(10, 10), green);
        // Far outside the design size of 200 x 100, so it is green only if the fill goes beyond
        // it.
        QCOMPARE(image.pixelColor(390, 190), green);
    }

    // A fixed dialog: a title bar without minimize and maximize buttons, the menu bar under it.
    void drawsTitleAndMenuBar() {
        FormPaint paint;
        const FormLayout layout = readFormLayout(m_dir.filePath(QStringLiteral("frmPaint.frm")), {}, paint);
        const FormPicture picture(layout, paint);
        const QMarginsF frame = picture.frameMargins(1.0 / 15);
        QCOMPARE(frame.left(), 3.0);
        // 3 pixels of border, then 19 each for the title bar and the menu bar: 41 in all.
        QCOMPARE(frame.top(), 3.0 + 19 + 19);
        QImage image(460, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // paintFrame takes the client area's top left corner as its origin and draws the frame
        // around it. Moving the origin to (3, 41) brings the frame's outer corner to (0, 0);
        // without this its left and top parts would fall outside the image.
        painter.translate(frame.left(), frame.top());
        picture.paintFrame(painter, QSizeF(400, 200), 1.0 / 15);
        painter.end();
        // The caption bar's dark blue at its left, the menu bar's face below it.
        const QColor bar = image.pixelColor(4, 4);
        QVERIFY2(bar.red() < 40 && bar.blue() > 90, qPrintable(bar.name()));
        // Row 38 lies in the menu bar, rows 22 to 40, and column 300 is well to the right of the
        // only menu's caption.
        QCOMPARE(image.pixelColor(300, 38), ClassicControls::ButtonFace);
        // The caption drawn in white, the menu's caption in black.
        QVERIFY(columnsOf(image, Qt::white, 5, 20).second > 10);
        QVERIFY(columnsOf(image, Qt::black, 24, 40).second > 0);
    }

    // A .frx cut short, missing or unreadable leaves its entries out and says so; the form is still read and drawn.
    void frxCutOrMissing_data() {
        // The number of .frx bytes to keep; -1 removes the file, and -2 puts a link to
        // /proc/self/mem in its place.
        QTest::addColumn<int>("keep");
        QTest::addColumn<QString>("noticeHas");
        QTest::addColumn<bool>("captionRead");
        QTest::newRow("missing") << -1 << QStringLiteral("frmPaint.frx") << false;
        // The caption ends at byte 24 and the list at 53, so 60 bytes hold both whole and only 7
        // bytes of the picture record. One entry is lost, which is the count the notice must give.
        QTest::newRow("cut in the picture") << 60 << QStringLiteral("1 個") << true;
        // No byte is left, so the caption, the list and the picture are all lost, and the one
        // notice counts three.
        QTest::newRow("empty") << 0 << QStringLiteral("3 個") << false;
        // Reading this process's memory from address 0 fails after the file opened.
        QTest::newRow("unreadable") << -2 << QStringLiteral("frmPaint.frx を読めない") << false;
    }
    void frxCutOrMissing() {
        QFETCH(int, keep);
        QFETCH(QString, noticeHas);
        QFETCH(bool, captionRead);
        const QString frx = m_dir.filePath(QStringLiteral("frmPaint.frx"));
        // init() has just written the file. It has to go for the link as well, since QFile::link
        // does not replace an existing file.
        if (keep < 0)
            QVERIFY(QFile::remove(frx));
        if (keep == -2 && !QFile::link(QStringLiteral("/proc/self/mem"), frx))
            QSKIP("no /proc/self/mem to link the .frx to");
        if (keep >= 0)
            write(frx, fixture().frx.first(keep));
        FormPaint paint;
        const FormLayout layout = readFormLayout(m_dir.filePath(QStringLiteral("frmPaint.frm")), {}, paint);
        // One notice per form, however many entries are lost: the row "empty" loses three and
        // still expects one.
        QCOMPARE(paint.notices.size(), 1);
        QVERIFY2(paint.notices.first().contains(noticeHas), qPrintable(paint.notices.first()));
        QCOMPARE(paint.text(1).startsWith(u"First line"), captionRead);
        // No row leaves the picture whole, so it must be absent in each of them.
        QVERIFY(!paint.pictureOf(3, u"Picture"));
        const QImage image = render(FormPicture(layout, paint), 1.0 / 15, QSize(400, 200));
        QCOMPARE(image.pixelColor(2, 2), Navy);
    }

    // A shape's FillStyle as VB draws it; a value VB does not know, read from a file, fills nothing and warns of
    // nothing (it once reached Qt as a gradient).
    void shapeFillStyles_data() {
        QTest::addColumn<int>("fillStyle");
        // Where every red pixel inside the shape finds another, one step on: the hatch's direction.
        QTest::addColumn<QList<QPoint>>("steps");
        QTest::addColumn<bool>("filled");
        // Each step leads from a red pixel to its neighbour along a hatch line, with y growing
        // downwards, so an upward diagonal is {1, -1}. A cross lists two steps, and a pixel needs
        // only one of them to fit.
        QTest::newRow("solid") << 0 << QList<QPoint>{{1, 0}} << true;
        // With no steps, none_of is true for any red pixel, so the count of lone pixels also fails
        // if anything is filled.
        QTest::newRow("transparent") << 1 << QList<QPoint>{} << false;
        QTest::newRow("horizontal lines") << 2 << QList<QPoint>{{1, 0}} << true;
        QTest::newRow("vertical lines") << 3 << QList<QPoint>{{0, 1}} << true;
        QTest::newRow("upward diagonal") << 4 << QList<QPoint>{{1, -1}} << true;
        QTest::newRow("downward diagonal") << 5 << QList<QPoint>{{1, 1}} << true;
        QTest::newRow("cross") << 6 << QList<QPoint>{{1, 0}, {0, 1}} << true;
        QTest::newRow("diagonal cross") << 7 << QList<QPoint>{{1, -1}, {1, 1}} << true;
        QTest::newRow("unknown to VB") << 9 << QList<QPoint>{} << false;
        QTest::newRow("the largest a file may hold") << 127 << QList<QPoint>{} << false;
    }

    void shapeFillStyles() {
        QFETCH(int, fillStyle);
        QFETCH(QList<QPoint>, steps);
        QFETCH(bool, filled);
        // Set before the form is read, so that a warning from reading or from painting fails the
        // row.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        // BorderStyle 0 draws no outline, so a red pixel can come only from the fill. The shape
        // covers the whole client area of 200 x 200 pixels.
        const QByteArray form = QStringLiteral("VERSION 5.00\r\nBegin VB.Form frmShape \r\n   ClientHeight = 3000\r\n"
                                               "   ClientLeft = 60\r\n   ClientTop = 400\r\n   ClientWidth = 3000\r\n"
                                               "   Begin VB.Shape shp \r\n      BorderStyle = 0\r\n"
                                               "      FillColor = &H000000FF&\r\n      FillStyle = %1\r\n"
                                               "      Height = 3000\r\n      Left = 0\r\n      Top = 0\r\n"
                                               "      Width = 3000\r\n   End\r\nEnd\r\n")
                                    .arg(fillStyle)
                                    .toLatin1();
        FormPaint paint;
        const FormLayout layout = readFormLayout(form, QStringLiteral("frmShape.frm"), {}, paint);
        const QImage image = render(FormPicture(layout, paint), 1.0 / 15, QSize(200, 200));
        int red = 0, alone = 0;
        // The margin of 20 pixels keeps every neighbour looked at inside both the image and the
        // shape; at the edge a hatch line simply ends, and its last pixel would count as alone.
        for (int y = 20; y < 180; ++y)
            for (int x = 20; x < 180; ++x) {
                if (image.pixelColor(x, y) != Red)
                    continue;
                ++red;
                // Adds 1 for a red pixel without a red neighbour at any of the steps. Lines drawn
                // in the wrong direction leave such pixels, which a mere count of red would miss.
                alone += std::none_of(steps.begin(), steps.end(),
                                      [&](QPoint step) { return image.pixelColor(x + step.x(), y + step.y()) == Red; });
            }
        QCOMPARE(red > 0, filled);
        QCOMPARE(alone, 0);
    }

    // Real forms' .frx files, read in place: a list, a long text behind a 3-byte header, a bitmap.
    void corpusFrx_data() {
        QTest::addColumn<QString>("form");
        // An empty name searches the texts and lists of all the form's objects.
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("expected");
        const QString hub = QStringLiteral("Planet-Source-Code__flash-carlos-df-pt-direct-connect-hub-v0-1-9__1-69775/"
                                           "PTDCH 0.1.9/VB6Source/Forms/");
        const QString player = QStringLiteral("Planet-Source-Code__mahesh-kurmi-neo-mp3-player-2-1-most-amazing-"
                                              "submission-update-1__1-73770/Neo Mp3Player Code 2011/Forms/");
        // Expects ten items and gives the first, as corpusFrx() words a list.
        QTest::newRow("list items") << hub + QStringLiteral("frmReg.frm") << QStringLiteral("cmbClass")
                                    << QStringLiteral("list 10: 2 = Mentored");
        QTest::newRow("long text") << player + QStringLiteral("Options.frm") << QString()
                                   << QStringLiteral("text: Here's a list of variables:");
        // "BM" are the two bytes that every Windows bitmap file starts with.
        QTest::newRow("bitmap") << player + QStringLiteral("Tags.frm") << QString() << QStringLiteral("picture: BM");
    }
    void corpusFrx() {
        QFETCH(QString, form);
        QFETCH(QString, object);
        QFETCH(QString, expected);
        const QString path = QStringLiteral(FENWOLD_CORPUS_DIR "/") + form;
        // The corpus may be absent, in which case the row is skipped and does not fail.
        if (!QFile::exists(path))
            QSKIP("the corpus is not beside the project");
        FormPaint paint;
        const FormLayout layout =
            readFormLayout(path, AnsiCodePage::named(QStringLiteral("windows-1252")).value(), paint);
        QVERIFY2(paint.notices.isEmpty(), qPrintable(paint.notices.join(u'\n')));
        QStringList found;
        for (size_t i = 0; i < layout.objects.size(); ++i) {
            if (!object.isEmpty() && layout.objects[i].row.OBJNAME != object)
                continue;
            if (const QStringList* list = paint.listOf(i); list && !list->isEmpty())
                found.append(QStringLiteral("list %1: %2").arg(list->size()).arg(list->first()));
            // A quoted value in a .frm stays on one line, so a text with a line break came from
            // the .frx. Only its first line is kept, up to the carriage return.
            if (paint.text(i).contains(u'\n'))
                found.append(QStringLiteral("text: ") + paint.text(i).section(u'\r', 0, 0));
        }
        // Pictures are collected for the whole form; the object name does not narrow them.
        // first(2) needs at least two bytes in each.
        for (const auto& [o, picture] : paint.pictures)
            found.append(QStringLiteral("picture: ") + QString::fromLatin1(picture.bytes.first(2)));
        // The expected entry need only be among those found, and on failure the message lists them
        // all.
        QVERIFY2(found.contains(expected), qPrintable(found.join(u'\n')));
    }

private:
    // One directory for the whole run, removed with the test object. Its creation can fail without
    // an exception, which is why init() asks isValid() first.
    QTemporaryDir m_dir;
};

// Fonts and text drawing need a GUI application object, so QTEST_GUILESS_MAIN would not do here.
// The .moc is included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(FormPaintTest)
#include "tst_formpaint.moc"
