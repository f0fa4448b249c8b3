/*
 * Lists theme files with their details and fills in their thumbnails one per timer tick.
 * ShowThemes resets everything and adds a list row, an entry and a placeholder for each file, so
 * one index serves all three. MakeNextThumbnail then works through them with FNext until the queue
 * is empty. The button, Enter and a double-click all end in OpenSelected, which closes the window
 * before passing the file on.
 */
#include "shell/ThemeChooser.h"

#include "platform/IniFile.h"
#include "platform/TextTable.h"
#include "shell/ChooserTexts.h"
#include "shell/ShellUtils.h"
#include "shell/StartFiles.h"
#include "shell/ThemePreview.h"
#include "shell/ThumbnailCache.h"
#include "theme/ThemeGame.h"
#include "theme/ThemeReader.h"
#include "theme/ThemeValues.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int FileRole = Qt::UserRole;
constexpr QColor PlaceholderColor(0x80, 0x80, 0x80);

// The same picture selected: the view would tint it, and a thumbnail shows the theme's colours.
QIcon ThumbnailIcon(const QImage& image) {
    const QPixmap pixmap = QPixmap::fromImage(image);
    QIcon icon(pixmap);
    icon.addPixmap(pixmap, QIcon::Selected);
    return icon;
}
} // namespace

TThemeEntry ReadThemeEntry(const QString& themeFile) {
    TThemeEntry entry;
    entry.File = themeFile;
    // Only the last suffix is dropped: "a.b.ini" is listed as "a.b".
    entry.Name = QFileInfo(themeFile).completeBaseName();
    const TMemIniFile ini(themeFile, MaxThemeFileSize);
    // A file counts as a theme only if it could be read and has the section named by AppName.
    // Otherwise the entry keeps its name, with cell size and game type left at 0.
    entry.Readable = !ini.ReadFailed() && ini.SectionExists(QString::fromLatin1(AppName));
    if (!entry.Readable)
        return entry;
    // Through the key table, so ranges and defaults are those the window reads.
    TThemeValues values;
    ReadTheme(ini, values,
              TThemeReadContext{
                  GetPathStr(QFileInfo(themeFile).absolutePath()), GetPathStr(DataPath()), {}});
    entry.CellSize = values.Look.FigureSize;
    entry.GameType = values.GameType;
    return entry;
}

QImage ScaleToThumbnail(const QImage& window) {
    if (window.isNull())
        return {};
    // The tighter side decides: 800 x 600 becomes 200 x 150, limited by the width. A window
    // smaller than the thumbnail is enlarged.
    return window.scaled(ThumbnailWidth, ThumbnailHeight, Qt::KeepAspectRatio,
                         Qt::SmoothTransformation);
}

QImage PlaceholderThumbnail() {
    // 200 x 120, the full width at three quarters of the height.
    QImage image(ThumbnailWidth, ThumbnailHeight * 3 / 4, QImage::Format_RGB32);
    image.fill(PlaceholderColor);
    return image;
}

namespace {

// A theme's name, and below it its cell size and game type.
QString EntryText(const TThemeEntry& entry) {
    return entry.Name + u'\n' +
           (entry.Readable ? ChooserTexts::Details(entry.CellSize, entry.GameType)
                           : ChooserTexts::Unreadable());
}

} // namespace

TThemeChooser::TThemeChooser(QWidget* parent) : QDialog(parent), Renderer(RenderThemeWindow) {
    setObjectName(QStringLiteral("ThemeChooser"));
    setWindowTitle(ChooserTexts::Title());
    setModal(false);

    FList = new QListWidget(this);
    FList->setObjectName(QStringLiteral("ThemeList"));
    FList->setViewMode(QListView::IconMode);
    FList->setMovement(QListView::Static);
    FList->setResizeMode(QListView::Adjust);
    FList->setIconSize(QSize(ThumbnailWidth, ThumbnailHeight));
    // The extra 24 and 56 pixels leave a gap between pictures and room for the text lines below
    // them.
    FList->setGridSize(QSize(ThumbnailWidth + 24, ThumbnailHeight + 56));
    FList->setWordWrap(true);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* buttons = new QDialogButtonBox(this);
    FOpen = buttons->addButton(ChooserTexts::Open(), QDialogButtonBox::AcceptRole);
    FOpen->setObjectName(QStringLiteral("OpenButton"));
    // Enter in the list reaches the dialog, which presses its default button: one way to open.
    FOpen->setDefault(true);
    FClose = buttons->addButton(ChooserTexts::Close(), QDialogButtonBox::RejectRole);
    connect(&TTexts::Current(), &TTexts::Changed, this, &TThemeChooser::ShowTexts);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OpenSelected(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(FList, &QListWidget::itemDoubleClicked, this, [this] { OpenSelected(); });
    // The row is -1 when nothing is selected, for example after the list was cleared.
    connect(FList, &QListWidget::currentRowChanged, this,
            [this](int row) { FOpen->setEnabled(row >= 0); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FList);
    layout->addWidget(buttons);
    // Sized for four columns and two rows with some margin: 4 * 224 + 48 = 944 by 2 * 216 + 90 =
    // 522.
    resize(4 * (ThumbnailWidth + 24) + 48, 2 * (ThumbnailHeight + 56) + 90);

    FQueue.setInterval(0);
    connect(&FQueue, &QTimer::timeout, this, [this] { MakeNextThumbnail(); });
}

void TThemeChooser::ShowTexts() {
    setWindowTitle(ChooserTexts::Title());
    FOpen->setText(ChooserTexts::Open());
    FClose->setText(ChooserTexts::Close());
    for (int i = 0; i < FList->count() && i < int(FEntries.size()); ++i)
        FList->item(i)->setText(EntryText(FEntries[size_t(i)]));
}

void TThemeChooser::ShowThemes(const QStringList& files, const QString& current) {
    // Stopped before the lists are emptied, so the queue starts again from entry 0 with the new
    // files.
    FQueue.stop();
    FList->clear();
    FEntries.clear();
    FThumbnails.clear();
    FNext = 0;
    // Canonical paths make different spellings and links of the same file equal. A missing file
    // gives an empty path, hence the check below: without it, a missing current theme would match
    // any missing file in the list.
    const QString currentPath = QFileInfo(current).canonicalFilePath();
    const QIcon placeholder = ThumbnailIcon(PlaceholderThumbnail());
    for (const QString& file : files) {
        TThemeEntry entry = ReadThemeEntry(file);
        // List items show plain text: a file name is never read as markup.
        auto* item = new QListWidgetItem(placeholder, EntryText(entry), FList);
        item->setData(FileRole, file);
        if (!currentPath.isEmpty() && QFileInfo(file).canonicalFilePath() == currentPath)
            FList->setCurrentItem(item);
        FEntries.push_back(std::move(entry));
        FThumbnails.push_back(PlaceholderThumbnail());
    }
    if (!FList->currentItem() && FList->count() > 0)
        FList->setCurrentRow(0);
    // Set directly as well, because an empty list whose row was already -1 sends no
    // currentRowChanged.
    FOpen->setEnabled(FList->currentItem() != nullptr);
    if (QListWidgetItem* item = FList->currentItem())
        FList->scrollToItem(item);
    FList->setFocus();
    if (!FEntries.empty())
        FQueue.start();
}

void TThemeChooser::MakeNextThumbnail() {
    if (FNext >= FEntries.size()) {
        FQueue.stop();
        return;
    }
    // Advanced before the drawing, so each entry gets one try and a theme that cannot be drawn
    // does not hold up the queue.
    const std::size_t index = FNext++;
    const TThemeEntry& entry = FEntries[index];
    QImage thumbnail;
    if (entry.Readable && Renderer)
        thumbnail = ThumbnailOf(entry.File,
                                [this, &entry] { return ScaleToThumbnail(Renderer(entry.File)); });
    // Reached with a null image for an unreadable theme, without a renderer, or when drawing gave
    // nothing.
    if (thumbnail.isNull())
        thumbnail = PlaceholderThumbnail();
    FThumbnails[index] = thumbnail;
    if (QListWidgetItem* item = FList->item(int(index)))
        item->setIcon(ThumbnailIcon(thumbnail));
    if (FNext >= FEntries.size())
        FQueue.stop();
}

void TThemeChooser::OpenSelected() {
    const QListWidgetItem* item = FList->currentItem();
    if (!item)
        return;
    // The path is copied out of the item while the list surely exists.
    const QString file = item->data(FileRole).toString();
    const auto open = OnOpen; // closing may end this window
    close();
    if (open)
        open(file);
}
