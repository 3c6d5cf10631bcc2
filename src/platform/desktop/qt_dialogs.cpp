// Dresses Qt's own file and print dialogs as the program's windows: missing words, dates, whole columns.
#include "desktop/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QTranslator>
#include <QTreeView>

namespace convenios::desktop {
namespace {

/// The few words of Qt's dialogs that its Spanish translation leaves in English.
class MissingWords : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(
        const char* context, const char* source, const char* /*disambiguation*/, int /*n*/) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
        if (qstrcmp(source, "Folder") == 0) return QStringLiteral("Carpeta");
        if (qstrcmp(source, "Drive") == 0) return QStringLiteral("Unidad");
        if (qstrcmp(source, "File") == 0) return QStringLiteral("Archivo");
        return {};
    }
};

/// The file list dates its files in the system's language, which need not be the program's: as the program does.
class SpanishDates : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || index.column() != 3 || !files) return QIdentityProxyModel::data(index, role);
        return QLocale().toString(files->lastModified(mapToSource(index)), QStringLiteral("dd.MM.yyyy HH:mm"));
    }
};

/// Dresses a file dialog once, when it first shows: its own dates, and columns as wide as what they hold.
class FileDialogDresser : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = event->type() == QEvent::Show ? qobject_cast<QFileDialog*>(watched) : nullptr;
        if (!dialog || dialog->property(dressed).toBool()) return false;
        dialog->setProperty(dressed, true);
        if (!dialog->proxyModel()) dialog->setProxyModel(new SpanishDates(dialog));
        for (auto* view : dialog->findChildren<QTreeView*>()) {
            QHeaderView* const header = view->header();
            header->setStretchLastSection(false);
            header->setSectionResizeMode(0, QHeaderView::Stretch);
            for (int column = 1; column < header->count(); ++column)
                header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
        dialog->resize(dialog->size().expandedTo({820, 460}));
        return false;
    }

private:
    static constexpr const char* dressed = "convenios-dressed";
};

}  // namespace

void dressQtDialogs() {
    QApplication::installTranslator(new MissingWords(qApp));
    qApp->installEventFilter(new FileDialogDresser(qApp));
}

}  // namespace convenios::desktop
