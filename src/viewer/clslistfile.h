#pragma once
// clsListFile: shows one folder in a list view in report form, the way a file browser does: a row
// per sub-folder and file (Visor::LeerCarpeta: sub-folders first, each group by name) with its icon,
// "Tamaño", "Tipo", "Fecha" and "Atributo". A double click on a folder row lists that folder (".."
// goes up) and raises changePath; on a file row it opens the file with the desktop's program for its
// type (ToziJix2::AbrirConShell). Rows that others append to the list after the folder's rows are
// not the object's: a double click on them does nothing here.
//
//   clsListFile f;
//   f.ImageList1 = &pequenos;  f.ImageList2 = &grandes;
//   f.CarpetaRaiz = "/srv/rec/";        // ".." stops here; files open only from under it
//   f.setListView(lstArchivos);
//   f.Listar("/srv/rec/000100000001X");
//
// Attached files are documents, never programs: a program, a script or a command file is refused
// with "ERROR AL ABRIR EL ARCHIVO" and its name, and so is a file outside the root folder or one
// the desktop cannot open.

#include "viewer/lectura_carpeta.h"

#include <memory>
#include <QHash>
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTreeWidget>
#include <vector>

class QAbstractFileIconProvider;

// An image list: icons by key.
class ListaImagenes {
public:
    void Agregar(const QString &key, const QIcon &icono) { m_iconos.insert(key, icono); }
    QIcon Icono(const QString &key) const { return m_iconos.value(key); }
    bool Contiene(const QString &key) const { return m_iconos.contains(key); }
    int Cantidad() const { return int(m_iconos.size()); }
    void Limpiar() { m_iconos.clear(); }

private:
    QHash<QString, QIcon> m_iconos;
};

class clsListFile : public QObject, private Visor::FuenteArchivos {
    Q_OBJECT
public:
    explicit clsListFile(QObject *parent = nullptr);
    ~clsListFile() override;

    // The folder last given to Listar, as it was given.
    QString path;
    // The image lists of the small (ImageList1) and large (ImageList2) icons of the rows.
    ListaImagenes *ImageList1 = nullptr;
    ListaImagenes *ImageList2 = nullptr;
    // The folder above which a double click on ".." does not go, and under which every file opened
    // must lie; empty: no limit.
    QString CarpetaRaiz;

    // Binds the list view: gives it the columns "Nombre", "Tamaño", "Tipo", "Fecha", "Atributo" in
    // place of the ones it had, and takes its double clicks. nullptr unbinds it.
    void setListView(QTreeWidget *lista);
    QTreeWidget *ListView() const { return m_lista; }

    // Lists the folder in the bound list view; a folder missing or unreadable leaves it empty.
    void Listar(const QString &path);
    // Opens the file of that name in `path` (see the header's note); a failure is shown.
    void Ejecutar(const QString &Conexion);
    static QString DirectorioAnterior(const QString &url) { return Visor::DirectorioAnterior(url); }

    // The double click on the bound list, on its selected row.
    void ListView_DblClick();

    // The entries of the last read, in the order of the rows.
    const std::vector<Visor::EntradaCarpeta> &entradas() const { return m_entradas; }
    // A listing is running (window events run while it fills the list).
    bool listando() const { return m_listando > 0; }

signals:
    void changePath(const QString &path);

private:
    QString TipoDe(const QFileInfo &archivo) override;
    void AgregarIconos(const QString &key, const QFileInfo *archivo) override;
    void LimpiarIconos() override;
    // Opens a file of `path` through the desktop; false (after the message) when refused or failed.
    bool abrir(const QString &nombre);

    QPointer<QTreeWidget> m_lista;
    std::vector<Visor::EntradaCarpeta> m_entradas;
    std::unique_ptr<QAbstractFileIconProvider> m_iconos;
    Visor::FuenteMime m_tipos;
    int m_listando = 0;
    int m_lectura = 0; // each Listar's number: a newer one ends an older one that is filling
};
