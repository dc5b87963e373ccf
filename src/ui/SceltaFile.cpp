// The program picker: a drive list, a folder list and a file list in which the user chooses a slot's program.
#include "ui/SceltaFile.h"

#include "config/SceltaProgramma.h"
#include "ui/Colori.h"
#include "ui/ElencoAccessibile.h"
#include "ui/TestoQt.h"
#include "ui/TwipsSchermo.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

namespace veltricanto {

namespace {

constexpr int RuoloPercorso = Qt::UserRole;

// The folder above, or the same folder for a root.
QString Superiore(const QString& cartella) {
    return QFileInfo(cartella).absolutePath();
}

QString NomeUnita(const QStorageInfo& volume) {
    const QString radice = QDir::toNativeSeparators(volume.rootPath());
#ifdef Q_OS_WIN
    QString testo = radice.left(2).toLower();
#else
    QString testo = radice;
#endif
    const QString nome = volume.name();
    if (!nome.isEmpty() && nome != radice)
        testo += QStringLiteral(" [%1]").arg(nome);
    return testo;
}

} // namespace

SceltaFile::SceltaFile(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      drive1_(new QComboBox(this)), dir1_(new QTreeWidget(this)), file1_(new QListWidget(this)),
      suggerimento_(new QLabel(this)), cornice_(new QFocusFrame(this)) {
    RendiElenchiUdibili();
    setWindowTitle(tr("Selezione Programma"));
    // A line taller than designed, for the hint under the lists.
    DimensioneFissaInTwips(this, 6840, 3195);

    drive1_->setObjectName(QStringLiteral("Drive1"));
    dir1_->setObjectName(QStringLiteral("Dir1"));
    file1_->setObjectName(QStringLiteral("File1"));
    // The lists have no caption of their own: a screen reader names them so.
    drive1_->setAccessibleName(tr("Unità"));
    dir1_->setAccessibleName(tr("Cartelle"));
    file1_->setAccessibleName(tr("File"));
    PosizionaInTwips(drive1_, {120, 120, 3975, 315});
    PosizionaInTwips(dir1_, {120, 480, 3975, 2280});
    PosizionaInTwips(file1_, {4080, 480, 2655, 2205});
    suggerimento_->setObjectName(QStringLiteral("Suggerimento"));
    PosizionaInTwips(suggerimento_, {120, 2790, 6615, 315});
    suggerimento_->setWordWrap(false);

    // The folder list shows the way down from the root to the folder shown, then its subfolders; a
    // double-click or Enter opens a folder, as on the file list it chooses a file.
    dir1_->setHeaderHidden(true);
    // A screen reader reads the hidden header all the same: the column's name, not the "1" Qt gives it.
    dir1_->setHeaderLabel(tr("Cartelle"));
    dir1_->setRootIsDecorated(false);
    dir1_->setItemsExpandable(false);
    dir1_->setExpandsOnDoubleClick(false);
    dir1_->setIndentation(12);
    // No expand arrows: the list is opened by moving to a folder, not by folding.
    dir1_->setStyleSheet(QStringLiteral("QTreeView::branch { image: none; border-image: none; }"));
    file1_->setSelectionMode(QAbstractItemView::SingleSelection);

    connect(drive1_, &QComboBox::activated, this, &SceltaFile::UnitaScelta);
    connect(dir1_, &QTreeWidget::itemActivated, this, &SceltaFile::CartellaAttivata);
    connect(file1_, &QListWidget::itemActivated, this, &SceltaFile::FileScelto);

    setTabOrder(drive1_, dir1_);
    setTabOrder(dir1_, file1_);
    // A list with the focus shows where it is even before anything is chosen, and a frame around it says
    // which list the keys move in: the styles mark a chosen item the same with the focus or without.
    cornice_->setObjectName(QStringLiteral("CorniceFuoco"));
    cornice_->hide();
    dir1_->installEventFilter(this);
    file1_->installEventFilter(this);
}

bool SceltaFile::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == file1_ && evento->type() == QEvent::FocusIn && file1_->count() > 0 &&
        !file1_->currentIndex().isValid())
        file1_->selectionModel()->setCurrentIndex(file1_->model()->index(0, 0),
                                                  QItemSelectionModel::NoUpdate);
    if (evento->type() == QEvent::FocusIn)
        cornice_->setWidget(static_cast<QWidget*>(oggetto));
    else if (evento->type() == QEvent::FocusOut && cornice_->widget() == oggetto)
        cornice_->setWidget(nullptr);
    return QDialog::eventFilter(oggetto, evento);
}

void SceltaFile::Suggerisci(const QString& testo, bool errore) {
    suggerimento_->setText(testo);
    QPalette colori = palette();
    if (errore)
        colori.setColor(QPalette::WindowText, Leggibile(RossoLeggibile(), colori.color(QPalette::Window)));
    suggerimento_->setPalette(colori);
}

std::optional<QString> SceltaFile::Scegli(const QString& testoSlot) {
    programmaScelto_.clear();
    scelto_ = false;
    Suggerisci(tr("Doppio clic o Invio su un file lo sceglie; Esc chiude senza cambiare nulla."), false);
    ElencaUnita();
    QString cartella;
    if (!testoSlot.isEmpty()) {
        programmaScelto_ = testoSlot;
        cartella = DaUtf8(CartellaDelTesto(AUtf8(testoSlot)));
    }
    // A bare name or a folder that cannot be read: the picker opens where it was, or else at home.
    if (cartella.isEmpty() || !ImpostaCartella(cartella)) {
        if (cartella_.isEmpty() || !ImpostaCartella(cartella_)) {
            if (!ImpostaCartella(QDir::homePath()))
                ImpostaCartella(QDir::rootPath());
        }
    }
    file1_->setFocus();
    exec();
    if (!scelto_)
        return std::nullopt;
    return programmaScelto_;
}

QString SceltaFile::Cartella() const {
    return QDir::toNativeSeparators(cartella_);
}

bool SceltaFile::ImpostaCartella(const QString& cartella) {
    const QFileInfo info(cartella);
    if (!info.isDir() || !info.isReadable())
        return false;
    const QDir dir(info.absoluteFilePath());
    cartella_ = QDir::cleanPath(dir.absolutePath());

    QStringList catena{cartella_};
    for (QString su = Superiore(cartella_); su != catena.front(); su = Superiore(su))
        catena.prepend(su);

    dir1_->clear();
    const QIcon aperta = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon chiusa = style()->standardIcon(QStyle::SP_DirClosedIcon);
    QTreeWidgetItem* voce = nullptr;
    for (const QString& percorso : catena) {
        const QString nome = voce ? QFileInfo(percorso).fileName() : QDir::toNativeSeparators(percorso);
        voce = voce ? new QTreeWidgetItem(voce, {nome}) : new QTreeWidgetItem(dir1_, {nome});
        voce->setToolTip(0, QDir::toNativeSeparators(percorso));
        voce->setIcon(0, aperta);
        voce->setData(0, RuoloPercorso, percorso);
    }
    QTreeWidgetItem* attuale = voce;
    for (const QString& nome :
         dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* figlia = new QTreeWidgetItem(attuale, {nome});
        figlia->setToolTip(0, QDir::toNativeSeparators(dir.absoluteFilePath(nome)));
        figlia->setIcon(0, chiusa);
        figlia->setData(0, RuoloPercorso, dir.absoluteFilePath(nome));
    }
    dir1_->expandAll();
    dir1_->setCurrentItem(attuale);
    dir1_->scrollToItem(attuale, QAbstractItemView::PositionAtTop);

    file1_->clear();
    // A name longer than the list is wide can be read whole in its tooltip.
    for (const QString& nome : dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        auto* file = new QListWidgetItem(nome, file1_);
        file->setToolTip(nome);
    }

    MostraUnita();
    return true;
}

void SceltaFile::ElencaUnita() {
    drive1_->clear();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Some systems mount single files (container settings); only folders can be browsed.
        if (volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir())
            drive1_->addItem(NomeUnita(volume), volume.rootPath());
    }
    if (!cartella_.isEmpty())
        MostraUnita();
}

// The drive list shows the drive of the folder shown, adding it when the system did not list it.
void SceltaFile::MostraUnita() {
    const QStorageInfo volume(cartella_);
    const QString radice = volume.isValid() ? volume.rootPath() : QDir::rootPath();
    cartellaUnita_.insert(radice, cartella_);
    int indice = drive1_->findData(radice);
    if (indice < 0) {
        drive1_->addItem(NomeUnita(volume), radice);
        indice = drive1_->count() - 1;
    }
    drive1_->setCurrentIndex(indice);
}

void SceltaFile::UnitaScelta(int indice) {
    const QString radice = drive1_->itemData(indice).toString();
    // A drive that cannot be read (an empty floppy) leaves the picker where it was.
    if (!ImpostaCartella(cartellaUnita_.value(radice, radice)) && !ImpostaCartella(radice))
        MostraUnita();
}

void SceltaFile::CartellaAttivata(QTreeWidgetItem* voce) {
    if (voce)
        ImpostaCartella(voce->data(0, RuoloPercorso).toString());
}

void SceltaFile::FileScelto(QListWidgetItem* voce) {
    if (!voce)
        return;
    const std::string percorso = UnisciPercorso(AUtf8(Cartella()), AUtf8(voce->text()));
    if (!ProgrammaAccettato(QFile::encodeName(DaUtf8(percorso)).toStdString())) {
        // The slot keeps what it had: the user hears why and chooses again, or closes.
        Suggerisci(tr("%1 non è un programma che si possa avviare: scegline un altro.").arg(voce->text()),
                   true);
        QApplication::beep();
        return;
    }
    programmaScelto_ = DaUtf8(percorso);
    scelto_ = true;
    done(Accepted);
}

void SceltaFile::reject() {
    scelto_ = false;
    QDialog::reject();
}

} // namespace veltricanto
