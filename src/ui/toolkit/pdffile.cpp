#include "ui/toolkit/pdffile.h"

#include "core/records/atomicfile.h"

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

} // namespace

std::filesystem::path localPath(const QString& name)
{
    const QByteArray bytes = QFile::encodeName(name);
    return std::filesystem::path(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QString qtPath(const std::filesystem::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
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
