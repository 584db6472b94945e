#include "viewer/clslistfile.h"

#include "platform/tozijix2.h"
#include "platform/ui/dialogos.h"

#include <algorithm>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

namespace {

struct DefColumna {
    const char16_t *texto;
    int ancho; // pixels
    Qt::Alignment alineacion;
};
const DefColumna Columnas[5] = {
    {u"Nombre", 140, Qt::AlignLeft}, {u"Tamaño", 70, Qt::AlignRight},   {u"Tipo", 160, Qt::AlignLeft},
    {u"Fecha", 120, Qt::AlignLeft},  {u"Atributo", 60, Qt::AlignRight},
};

// Window events run every so many rows while a list fills, and the list repaints every thousand.
constexpr int FilasPorEventos = 50;
constexpr int FilasPorRefresco = 1000;

bool TerminaEnPuntos(const QString &s)
{
    return s.endsWith(QLatin1String("\\..")) || s.endsWith(QLatin1String("/.."));
}

} // namespace

clsListFile::clsListFile(QObject *parent) : QObject(parent), m_iconos(std::make_unique<QFileIconProvider>())
{
}

clsListFile::~clsListFile()
{
    setListView(nullptr);
}

void clsListFile::setListView(QTreeWidget *lista)
{
    if (m_lista)
        disconnect(m_lista, nullptr, this, nullptr);
    m_lista = lista;
    if (!lista)
        return;
    lista->setColumnCount(5);
    QTreeWidgetItem *cabecera = lista->headerItem();
    for (int i = 0; i < 5; ++i) {
        cabecera->setText(i, QString::fromUtf16(Columnas[i].texto));
        cabecera->setTextAlignment(i, Columnas[i].alineacion | Qt::AlignVCenter);
    }
    // Each column as wide as its title and a full date at the list's font, at least its usual width.
    const QFontMetrics medidas = lista->fontMetrics();
    const int margen = 2 * lista->style()->pixelMetric(QStyle::PM_HeaderMargin) + medidas.averageCharWidth();
    const QString muestraFecha =
        Visor::TextoFecha(QDateTime(QDate(2000, 12, 28), QTime(20, 58, 58), Qt::UTC));
    for (int i = 0; i < 5; ++i) {
        int ancho = std::max(Columnas[i].ancho,
                             lista->header()->fontMetrics().horizontalAdvance(cabecera->text(i)) + margen);
        if (i == 3)
            ancho = std::max(ancho, medidas.horizontalAdvance(muestraFecha) + margen);
        lista->setColumnWidth(i, ancho);
    }
    connect(lista, &QTreeWidget::itemDoubleClicked, this, [this] { ListView_DblClick(); });
}

void clsListFile::Listar(const QString &carpeta)
{
    const int lectura = ++m_lectura;
    ++m_listando;
    struct Fin {
        int &n;
        ~Fin() { --n; }
    } fin{m_listando};
    path = carpeta;
    if (m_lista)
        m_lista->clear();
    m_entradas = Visor::LeerCarpeta(carpeta, QStringLiteral("*.*"), *this);
    if (m_entradas.empty())
        return;
    const std::vector<Visor::EntradaCarpeta> entradas = m_entradas;
    // Window events run while the list fills: a newer listing, or the list bound elsewhere, ends
    // this one.
    auto seguir = [&] {
        QCoreApplication::processEvents();
        return lectura == m_lectura && m_lista;
    };
    if (!seguir())
        return;
    int fila = 0;
    for (const Visor::EntradaCarpeta &e : entradas) {
        if (fila % FilasPorEventos == 0 && fila > 0 && !seguir())
            return;
        auto *item = new QTreeWidgetItem;
        item->setText(0, e.name);
        if (ImageList1)
            item->setIcon(0, ImageList1->Icono(e.key));
        item->setText(1, Visor::TextoTamano(e));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(2, e.type);
        item->setText(3, Visor::TextoFecha(e.written));
        item->setText(4, Visor::LetrasAtributo(e.attributes));
        item->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
        m_lista->addTopLevelItem(item);
        if (fila % FilasPorRefresco == 0)
            m_lista->viewport()->update();
        ++fila;
    }
}

void clsListFile::ListView_DblClick()
{
    if (!m_lista)
        return;
    QTreeWidgetItem *item = m_lista->currentItem();
    if (!item)
        return;
    const int fila = m_lista->indexOfTopLevelItem(item);
    // Rows appended by others after the folder's rows are not entries of this listing.
    if (fila < 0 || size_t(fila) >= m_entradas.size() || item->text(0) != m_entradas[size_t(fila)].name)
        return;
    const Visor::EntradaCarpeta e = m_entradas[size_t(fila)];
    if (e.esCarpeta()) {
        QString nueva = Visor::ConSeparador(path) + e.name;
        if (TerminaEnPuntos(nueva))
            nueva = Visor::DirectorioAnterior(nueva);
        // The browser never leaves the root folder.
        if (!CarpetaRaiz.isEmpty() && !Visor::DentroDeCarpeta(nueva, CarpetaRaiz))
            return;
        Listar(nueva);
        emit changePath(path);
        return;
    }
    abrir(e.name);
}

void clsListFile::Ejecutar(const QString &Conexion)
{
    abrir(Conexion);
}

bool clsListFile::abrir(const QString &nombre)
{
    const QFileInfo archivo(Visor::ConSeparador(path) + nombre.trimmed());
    const bool permitido = archivo.exists() && !archivo.isDir() && !Visor::EsEjecutable(archivo) &&
                           (CarpetaRaiz.isEmpty() || Visor::DentroDeCarpeta(archivo.filePath(), CarpetaRaiz));
    if (permitido && ToziJix2::AbrirConShell(archivo.absoluteFilePath(), 1))
        return true;
    Dialogos::MsgBox(QStringLiteral("ERROR AL ABRIR EL ARCHIVO") + nombre, vbOKOnly);
    return false;
}

QString clsListFile::TipoDe(const QFileInfo &archivo)
{
    return m_tipos.TipoDe(archivo);
}

void clsListFile::AgregarIconos(const QString &key, const QFileInfo *archivo)
{
    const QIcon icono =
        archivo ? m_iconos->icon(*archivo) : m_iconos->icon(QAbstractFileIconProvider::Folder);
    if (ImageList1)
        ImageList1->Agregar(key, icono);
    if (ImageList2)
        ImageList2->Agregar(key, icono);
}

void clsListFile::LimpiarIconos()
{
    if (ImageList1)
        ImageList1->Limpiar();
    if (ImageList2)
        ImageList2->Limpiar();
}
