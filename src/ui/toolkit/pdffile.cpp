#include "ui/toolkit/pdffile.h"

#include "core/records/atomicfile.h"
#include "core/text/utf.h"

#include <QFile>
#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>

namespace varnholt {

namespace {

// The PDF writer's output: every byte goes through the save in progress, which remembers the
// first failure.
class AtomicSaveDevice : public QIODevice {
public:
    explicit AtomicSaveDevice(AtomicSave& save)
        : m_save(save)
    {
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        return m_save.write(std::string_view(data, static_cast<std::size_t>(length))) ? length : -1;
    }

private:
    AtomicSave& m_save;
};

PdfFileResult failure(const std::string& reason)
{
    return { 0, QString::fromLocal8Bit(reason.c_str()) };
}

// A name's bytes that are no UTF-8 cannot stand in a QString as they are. Each such byte travels
// as the unpaired surrogate U+DC80 + (byte - 0x80), which no decoded name holds, and comes back as
// the same byte, so a name from the command line reaches the disk unchanged.
constexpr char16_t kByteEscape = 0xDC00;

bool isByteEscape(QChar c)
{
    return c.unicode() >= kByteEscape + 0x80 && c.unicode() <= kByteEscape + 0xFF;
}

} // namespace

std::filesystem::path localPath(const QString& name)
{
    std::string bytes;
    qsizetype runStart = 0;
    auto endRun = [&](qsizetype end) {
        if (end > runStart)
            bytes += QFile::encodeName(name.mid(runStart, end - runStart)).toStdString();
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        const bool paired = i > 0 && name[i - 1].isHighSurrogate();
        if (isByteEscape(name[i]) && !paired) {
            endRun(i);
            bytes += static_cast<char>(name[i].unicode() - kByteEscape);
            runStart = i + 1;
        }
    }
    endRun(name.size());
    return std::filesystem::path(bytes);
}

QString qtPath(const std::filesystem::path& path)
{
    const std::string& bytes = path.native();
    QString name;
    std::size_t runStart = 0;
    auto endRun = [&](std::size_t end) {
        if (end > runStart)
            name += QFile::decodeName(
                QByteArray(bytes.data() + runStart, static_cast<qsizetype>(end - runStart)));
    };
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t c = 0;
        const std::size_t length = decodeUtf8At(bytes, i, c);
        if (length > 0) {
            i += length;
            continue;
        }
        endRun(i);
        name += QChar(static_cast<char16_t>(kByteEscape + static_cast<unsigned char>(bytes[i])));
        runStart = ++i;
    }
    endRun(bytes.size());
    return name;
}

PdfFileResult writePdfFile(
    const std::filesystem::path& path, const PdfFileSettings& settings, const PdfPagePainter& paintPage)
{
    if (path.empty())
        return { 0, QStringLiteral("no file name") };
    AtomicSave save(path);
    if (save.failed())
        return failure(save.reason());
    int pages = 0;
    {
        AtomicSaveDevice device(save);
        device.open(QIODevice::WriteOnly);
        QPdfWriter writer(&device);
        writer.setResolution(settings.dpi);
        writer.setPageLayout(settings.layout);
        writer.setTitle(settings.documentName);
        writer.setCreator(settings.creator);
        QPainter painter;
        if (!painter.begin(&writer)) {
            save.abandon("the PDF writer could not start");
            return failure(save.reason());
        }
        for (int page = 1;; ++page) {
            const bool more = paintPage(painter, page);
            ++pages;
            if (!more || save.failed())
                break;
            if (!writer.newPage()) {
                save.abandon("the PDF writer could not start a page");
                break;
            }
        }
        // Ending the painter writes the rest of the file into the device.
        painter.end();
        device.close();
    }
    const SaveResult result = save.commit();
    if (!result)
        return failure(result.reason);
    return { pages, {} };
}

} // namespace varnholt
