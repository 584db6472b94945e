// The viewer window: sorting the document list, the attached files of the selected document (listing
// and opening them), its status history and the status frame's "Agregar Estado".
#include "db/modglobal_sesion.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "util/listview_reporte.h"
#include "util/modelo_listview.h"
#include "viewer/documentos_cpte.h"
#include "viewer/frmfcrmpendientes.h"
#include "viewer/lectura_carpeta.h"
#include "viewer/visor_historial.h"
#include "viewer/visor_orden.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

// ---- Sorting -------------------------------------------------------------------------------------

void FrmFCRmPendientes::ListView1_ColumnClick(int columna)
{
    try {
        Visor::ListView1_ColumnClick(*modeloLista, columna);
        ListView1->header()->setSortIndicatorShown(true);
        ListView1->header()->setSortIndicator(columna, modeloLista->SortOrder == 1 ? Qt::DescendingOrder
                                                                                   : Qt::AscendingOrder);
    } catch (...) {
        // A failure leaves the list as it is, without a word.
    }
}

QString FrmFCRmPendientes::InvertirDigitos(const QString &texto) const
{
    return Visor::InvertirDigitos(texto);
}

// ---- Attached files ------------------------------------------------------------------------------

Valor FrmFCRmPendientes::ListarArchivos(const QString &IdComprobante, const QString &)
{
    const QString carpeta = mCarpetaImagenesREC.trimmed();
    if (carpeta.isEmpty())
        return Valor();
    // The identifier names a folder right under the upload folder, never another place.
    if (!Visor::IdentificadorDeCarpeta(IdComprobante))
        return Valor();
    const QString documento = Visor::ConSeparador(carpeta) + IdComprobante.trimmed();
    // Objects whose listing has ended go; the previous one stops filling the list.
    std::erase_if(m_listFilesRetirados, [](const std::unique_ptr<clsListFile> &f) { return !f->listando(); });
    if (m_listFile) {
        m_listFile->setListView(nullptr);
        if (m_listFile->listando())
            m_listFilesRetirados.push_back(std::move(m_listFile));
    }
    m_listFile = std::make_unique<clsListFile>();
    m_listFile->ImageList1 = &ImageList1[0];
    m_listFile->ImageList2 = &ImageList1[1];
    m_listFile->CarpetaRaiz = carpeta;
    m_listFile->setListView(lstArchivos);
    m_listFile->Listar(documento);
    return Valor();
}

void FrmFCRmPendientes::ejecutarArchivo(const QString &IdComprobante, const QString &Filename)
{
    const QString ruta = Visor::ArchivoListado(mCarpetaImagenesREC, IdComprobante, Filename);
    if (ruta.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("El archivo que intenta abrir no existe en esta ubicacion"),
                         vbInformation, QStringLiteral("Atención"));
        return;
    }
    Visor::AbrirAdjunto(ruta, Filename.trimmed());
}

bool FrmFCRmPendientes::tieneImagenes(const QString &IdCpte, QString &lstImagenes) const
{
    return Visor::TieneImagenes(mCarpetaImagenesREC, IdCpte, lstImagenes);
}

void FrmFCRmPendientes::lblAbrirCarpeta_Click()
{
    try {
        const QString carpeta = mCarpetaImagenesREC.trimmed();
        const QString id = txtidcpte->text().trimmed();
        if (carpeta.isEmpty() || id.isEmpty() || !Visor::IdentificadorDeCarpeta(id))
            return;
        const QString documento = Visor::ConSeparador(carpeta) + id;
        if (!Visor::DentroDeCarpeta(documento, carpeta) || !QFileInfo(documento).isDir())
            return;
        ToziJix2::AbrirConShell(QDir(documento).absolutePath(), 1);
    } catch (...) {
        // When the folder cannot be opened nothing is shown.
    }
}

// ---- Status history ------------------------------------------------------------------------------

void FrmFCRmPendientes::CargarHistorial(const QString &IdComprobante, const QString &TC)
{
    lstEstados->clear();
    const std::vector<Visor::FilaHistorial> filas = Visor::LeerHistorial(IdComprobante, TC);
    QList<QTreeWidgetItem *> items;
    items.reserve(qsizetype(filas.size()));
    for (const Visor::FilaHistorial &f : filas) {
        auto *item = new QTreeWidgetItem(QStringList{f.fecha, f.estado, f.detalle, f.usuario});
        item->setForeground(1, QColor::fromRgb(QRgb(0xFF000000u | f.color)));
        items << item;
    }
    lstEstados->addTopLevelItems(items);
}

void FrmFCRmPendientes::lstEstados_ItemClick()
{
    const QTreeWidgetItem *item = lstEstados->currentItem();
    if (!item)
        return;
    FrmEstados->show();
    cboEstados->setCurrentIndex(-1);
    cboEstados->setEditText(item->text(1));
    txtObv->setPlainText(item->text(2));
    lblUsuario->setText(item->text(3));
    cboEstados->setEnabled(false);
    txtObv->setEnabled(false);
    cmdGrabar->hide();
}

void FrmFCRmPendientes::cmdInsertarEstado_Click()
{
    CargarEstado();
    cboEstados->setCurrentIndex(-1);
    cboEstados->setEditText(QString());
    txtObv->clear();
    lblUsuario->setText(ModGlobal::gUsuarioLogeado);
    cboEstados->setEnabled(true);
    txtObv->setEnabled(true);
    cmdGrabar->show();
}
