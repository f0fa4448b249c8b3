/*
 * Shows themes as a list of thumbnails and opens the chosen one. ShowThemes lists the names at
 * once with a placeholder picture and starts a TThemeScan, whose wake-up starts the FQueue timer;
 * each tick runs FillIn, which takes a portion of the read entries through Enter and draws at most
 * one thumbnail. List rows, FEntries, FRead, FThumbnails and the scan's Index share one numbering,
 * so the list must not be sorted or rearranged. Filled is emitted at most once per call of
 * ShowThemes.
 */
#include "shell/themes/ThemeChooser.h"

#include "platform/FocusRing.h"
#include "platform/IniFile.h"
#include "platform/TextTable.h"
#include "shell/desktop/ShellUtils.h"
#include "shell/settings/StartFiles.h"
#include "shell/texts/ChooserTexts.h"
#include "shell/themes/ThemeInstall.h"
#include "shell/themes/ThemePreview.h"
#include "shell/themes/ThemeScan.h"
#include "shell/themes/ThumbnailCache.h"
#include "theme/ThemeGame.h"
#include "theme/ThemeReader.h"
#include "theme/ThemeValues.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int FileRole = Qt::UserRole;
constexpr QColor PlaceholderColor(0x80, 0x80, 0x80);
// Entries taken from the reading per turn of the event loop: each costs a list item's update.
constexpr std::size_t EntriesPerTurn = 64;

// The same picture selected: the view would tint it, and a thumbnail shows the theme's colours.
QIcon ThumbnailIcon(const QImage& image) {
    const QPixmap pixmap = QPixmap::fromImage(image);
    QIcon icon(pixmap);
    icon.addPixmap(pixmap, QIcon::Selected);
    return icon;
}
} // namespace

// File and Name are set before the file is read, so an unreadable theme still gives an entry that
// can be listed; its other fields keep their defaults.
TThemeEntry ReadThemeEntry(const QString& themeFile, const QString& exePath) {
    TThemeEntry entry;
    entry.File = themeFile;
    entry.Name = ThemeNameOf(themeFile);
    const TMemIniFile ini(themeFile, MaxThemeFileSize);
    // A file that can be read but lacks the program's own section does not count as a theme.
    entry.Readable = !ini.ReadFailed() && ini.SectionExists(QString::fromLatin1(AppName));
    if (!entry.Readable)
        return entry;
    // Through the key table, so ranges and defaults are those the window reads. The captions'
    // sizes only place labels, which the entry does not show: given, no font is measured.
    TThemeValues values;
    TThemeReadContext context{GetPathStr(QFileInfo(themeFile).absolutePath()), exePath, {}};
    context.CaptionSizes.fill(QSize(0, 0));
    ReadTheme(ini, values, context);
    entry.CellSize = values.Look.FigureSize;
    entry.GameType = values.GameType;
    return entry;
}

QImage ScaleToThumbnail(const QImage& window) {
    // Null stays null, which DrawNextThumbnail takes as the sign to use the placeholder.
    if (window.isNull())
        return {};
    return window.scaled(ThumbnailWidth, ThumbnailHeight, Qt::KeepAspectRatio,
                         Qt::SmoothTransformation);
}

QImage PlaceholderThumbnail() {
    QImage image(ThumbnailWidth, ThumbnailHeight * 3 / 4, QImage::Format_RGB32);
    image.fill(PlaceholderColor);
    return image;
}

namespace {

// A theme's name, and below it its cell size and game type once the file is read.
QString EntryText(const TThemeEntry& entry, bool read) {
    if (!read)
        return entry.Name;
    return entry.Name + u'\n' +
           (entry.Readable ? ChooserTexts::Details(entry.CellSize, entry.GameType)
                           : ChooserTexts::Unreadable());
}

} // namespace

TThemeChooser::TThemeChooser(QWidget* parent)
    : QDialog(parent), Renderer(RenderThemeWindow), FPlaceholder(PlaceholderThumbnail()) {
    setObjectName(QStringLiteral("ThemeChooser"));
    setWindowTitle(ChooserTexts::Title());
    setModal(false);

    FList = new QListWidget(this);
    FList->setObjectName(QStringLiteral("ThemeList"));
    FList->setAccessibleName(windowTitle());
    FList->setViewMode(QListView::IconMode);
    FList->setMovement(QListView::Static);
    FList->setResizeMode(QListView::Adjust);
    FList->setIconSize(QSize(ThumbnailWidth, ThumbnailHeight));
    // The added 24 and 56 return in the resize call below, which makes room for four columns and
    // two rows of these cells; change them together.
    FList->setGridSize(QSize(ThumbnailWidth + 24, ThumbnailHeight + 56));
    FList->setWordWrap(true);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* buttons = new QDialogButtonBox(this);
    FOpen = buttons->addButton(ChooserTexts::Open(), QDialogButtonBox::AcceptRole);
    FOpen->setObjectName(QStringLiteral("OpenButton"));
    // Enter in the list reaches the dialog, which presses its default button: one way to open.
    FOpen->setDefault(true);
    FClose = buttons->addButton(ChooserTexts::Close(), QDialogButtonBox::RejectRole);
    FInstall = buttons->addButton(ChooserTexts::Install(), QDialogButtonBox::ActionRole);
    FInstall->setObjectName(QStringLiteral("InstallButton"));
    connect(FInstall, &QPushButton::clicked, this, [this] {
        if (OnInstall)
            OnInstall();
    });
    FShare = buttons->addButton(ChooserTexts::Share(), QDialogButtonBox::ActionRole);
    FShare->setObjectName(QStringLiteral("ShareButton"));
    connect(FShare, &QPushButton::clicked, this, [this] {
        if (OnShare)
            OnShare();
    });
    connect(&TTexts::Current(), &TTexts::Changed, this, &TThemeChooser::ShowTexts);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OpenSelected(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(FList, &QListWidget::itemDoubleClicked, this, [this] { OpenSelected(); });
    // A row picked by the player ends the wait for the current theme, so a late result of the
    // reading does not move the selection away. SelectRow raises FSelecting to keep its own
    // changes from counting as a pick.
    connect(FList, &QListWidget::currentRowChanged, this, [this](int row) {
        FOpen->setEnabled(row >= 0);
        if (!FSelecting)
            FCurrentPending = false;
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FList);
    layout->addWidget(buttons);
    resize(4 * (ThumbnailWidth + 24) + 48, 2 * (ThumbnailHeight + 56) + 90);

    TFocusRing::Follow(*this);
    // With an interval of 0 the timer fires once per turn of the event loop, so input and painting
    // go on between portions.
    FQueue.setInterval(0);
    connect(&FQueue, &QTimer::timeout, this, [this] { FillIn(); });
}

TThemeChooser::~TThemeChooser() {
    FScan.reset(); // its thread hands results to this window
}

void TThemeChooser::ShowTexts() {
    setWindowTitle(ChooserTexts::Title());
    FList->setAccessibleName(windowTitle());
    FOpen->setText(ChooserTexts::Open());
    FInstall->setText(ChooserTexts::Install());
    FShare->setText(ChooserTexts::Share());
    FClose->setText(ChooserTexts::Close());
    // FRead decides the text again, so an entry still waiting for the reading keeps showing its
    // name alone.
    for (int i = 0; i < FList->count() && i < int(FEntries.size()); ++i)
        FList->item(i)->setText(EntryText(FEntries[size_t(i)], FRead[size_t(i)]));
}

void TThemeChooser::SelectRow(int row) {
    // setCurrentRow emits currentRowChanged before it returns, so the flag is needed only around
    // this call.
    FSelecting = true;
    FList->setCurrentRow(row);
    FSelecting = false;
    // Set here too, because no signal comes when the row stays the same, as with -1 on an empty
    // list.
    FOpen->setEnabled(FList->currentItem() != nullptr);
    if (QListWidgetItem* item = FList->currentItem())
        FList->scrollToItem(item);
}

void TThemeChooser::ShowThemes(const QStringList& files, const QString& current) {
    // The old reading ends before the lists are cleared, since its indexes belong to the previous
    // files.
    FScan.reset();
    FQueue.stop();
    FList->clear();
    FEntries.clear();
    FRead.assign(std::size_t(files.size()), false);
    FThumbnails.assign(std::size_t(files.size()), FPlaceholder);
    FEntriesRead = 0;
    FToDraw.clear();
    FNextDrawn = 0;
    FFilled = false;
    // The names alone, which need no file read; the same placeholder icon shared by all.
    const QString currentPath = current.isEmpty() ? QString() : QDir::cleanPath(current);
    const QIcon placeholder = ThumbnailIcon(FPlaceholder);
    int currentRow = -1;
    FEntries.reserve(std::size_t(files.size()));
    FList->setUpdatesEnabled(false);
    for (const QString& file : files) {
        TThemeEntry entry;
        entry.File = file;
        entry.Name = ThemeNameOf(file);
        // List items show plain text: a file name is never read as markup.
        auto* item = new QListWidgetItem(placeholder, EntryText(entry, false), FList);
        item->setData(FileRole, file);
        // The row equals the number of entries so far, as this one is added below; a file listed
        // twice is matched at its first row. cleanPath works on the text alone: "D:/T/../a.ini"
        // equals "D:/a.ini", but a link is not followed.
        if (currentRow < 0 && !currentPath.isEmpty() && QDir::cleanPath(file) == currentPath)
            currentRow = int(FEntries.size());
        FEntries.push_back(std::move(entry));
    }
    FList->setUpdatesEnabled(true);
    // With three files and the current one at row 2, row 2 is selected; without a match it is row
    // 0, and with no files -1.
    SelectRow(currentRow >= 0 ? currentRow : (FList->count() > 0 ? 0 : -1));
    // Set only after the list was cleared and selected anew, since a change of row on clearing
    // would lower it again.
    FCurrentPending = currentRow < 0 && !current.isEmpty();
    FList->setFocus();
    // An empty list starts no reading, so Filled is emitted before ShowThemes returns.
    if (FEntries.empty()) {
        FFilled = true;
        emit Filled();
        return;
    }
    // Found behind links by the reading thread, as the file system resolves them there.
    const QString canonical = FCurrentPending ? QFileInfo(current).canonicalFilePath() : QString();
    FScan = std::make_unique<TThemeScan>(files, GetPathStr(DataPath()), canonical, [this] {
        // The wake comes from the reading's thread, where this window's QTimer must not be
        // started. The queued call runs in the window's own thread, and Qt drops it when the
        // window is gone.
        QMetaObject::invokeMethod(
            this, [this] { FQueue.start(); }, Qt::QueuedConnection);
    });
}

void TThemeChooser::FillIn() {
    if (FFilled) { // a late wake of the reading
        FQueue.stop();
        return;
    }
    // Entries are taken even while drawings wait, so the texts fill in ahead of the pictures: 150
    // entries that are ready arrive in three turns (64, 64, 22), during which at most three
    // thumbnails are drawn.
    if (FScan)
        for (const TScannedTheme& scanned : FScan->Take(EntriesPerTurn))
            Enter(scanned);
    if (FNextDrawn < FToDraw.size())
        DrawNextThumbnail();
    if (FNextDrawn < FToDraw.size())
        return; // more to draw: the next turn
    if (FScan && FScan->Done())
        FScan.reset();
    if (!ThumbnailsDone()) {
        // The reading wakes the queue when it has more; a portion still waiting is taken
        // next turn.
        if (!FScan || !FScan->Pending())
            FQueue.stop();
        return;
    }
    FQueue.stop();
    // Set before the signal: a handler may call ShowThemes, which lowers the flag, and raising it
    // afterwards would stop the new filling.
    FFilled = true;
    emit Filled();
}

void TThemeChooser::Enter(const TScannedTheme& scanned) {
    const std::size_t index = scanned.Index;
    // A result outside the list or for a row already read is dropped, so FEntriesRead counts each
    // row once.
    if (index >= FEntries.size() || FRead[index])
        return;
    FEntries[index] = scanned.Entry;
    FRead[index] = true;
    ++FEntriesRead;
    QListWidgetItem* item = FList->item(int(index));
    if (item)
        item->setText(EntryText(FEntries[index], true));
    // FCurrentPending is still up only when the names gave no match and the player has not picked
    // a row in the meantime.
    if (scanned.Current && FCurrentPending) {
        SelectRow(int(index));
        FCurrentPending = false;
    }
    // A cached picture goes in at once. Otherwise only a readable theme is queued for drawing; an
    // unreadable one keeps its placeholder.
    if (!scanned.Cached.isNull())
        SetThumbnail(index, scanned.Cached);
    else if (FEntries[index].Readable && Renderer)
        FToDraw.push_back(index);
}

void TThemeChooser::DrawNextThumbnail() {
    // FToDraw is not shortened: FNextDrawn walks along it, and the caller must have checked that
    // an index is left.
    const std::size_t index = FToDraw[FNextDrawn++];
    const TThemeEntry& entry = FEntries[index];
    QImage thumbnail =
        ThumbnailOf(entry.File, [this, &entry] { return ScaleToThumbnail(Renderer(entry.File)); });
    // A theme that gives no picture gets the placeholder and counts as drawn, so it is not tried
    // again in this filling.
    SetThumbnail(index, thumbnail.isNull() ? FPlaceholder : thumbnail);
}

void TThemeChooser::SetThumbnail(std::size_t index, const QImage& thumbnail) {
    // Kept in step with the list's icon, so both show the same picture for a row.
    FThumbnails[index] = thumbnail;
    if (QListWidgetItem* item = FList->item(int(index)))
        item->setIcon(ThumbnailIcon(thumbnail));
}
void TThemeChooser::OpenSelected() {
    const QListWidgetItem* item = FList->currentItem();
    if (!item)
        return;
    // Copied out before close(), as the callback is, because the item belongs to the list; after
    // close() no member may be touched.
    const QString file = item->data(FileRole).toString();
    const auto open = OnOpen; // closing may end this window
    close();
    if (open)
        open(file);
}
