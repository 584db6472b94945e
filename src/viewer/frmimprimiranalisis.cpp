#include "viewer/frmimprimiranalisis.h"

#include "platform/errorvb.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "viewer/analisis.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

frmImprimirAnalisis::frmImprimirAnalisis(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmImprimirAnalisis"));
    setWindowTitle(QStringLiteral("Seleccionr analisis"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto *vertical = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Seleccione el análisis a realizar"), this);
    cmbTipoAnalisis = new QComboBox(this);
    cmbTipoAnalisis->setObjectName(QStringLiteral("cmbTipoAnalisis"));
    cmbTipoAnalisis->setEnabled(false);
    lstAnalisisDisponibles = new QTreeWidget(this);
    lstAnalisisDisponibles->setObjectName(QStringLiteral("lstAnalisisDisponibles"));
    lstAnalisisDisponibles->setColumnCount(2);
    lstAnalisisDisponibles->setHeaderHidden(true);
    lstAnalisisDisponibles->setRootIsDecorated(false);
    lstAnalisisDisponibles->setColumnHidden(0, true);
    lblNroRec = new QLabel(this);
    lblNroRec->setObjectName(QStringLiteral("lblNroRec"));
    lblEstadoRec = new QLabel(this);
    lblEstadoRec->setObjectName(QStringLiteral("lblEstadoRec"));
    lblEstadoRec->setWordWrap(true);
    lblEstadoRec->setStyleSheet(QStringLiteral("background-color: #FFFFC0; padding: 4px;"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    auto boton = [this](const char *nombre, const char *texto) {
        auto *b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QString::fromLatin1(nombre));
        return b;
    };
    cmdImprimir = boton("cmdImprimir", "Generar");
    CmdAbrir = boton("CmdAbrir", "Abrir");
    CmdEliminar = boton("CmdEliminar", "Eliminar");
    cmdCerrar = boton("cmdCerrar", "Cancelar");
    vertical->addWidget(Label1);
    vertical->addWidget(cmbTipoAnalisis);
    vertical->addWidget(lstAnalisisDisponibles);
    auto *fila = new QHBoxLayout;
    fila->addWidget(lblNroRec);
    fila->addStretch();
    fila->addWidget(cmdImprimir);
    vertical->addLayout(fila);
    vertical->addWidget(lblEstadoRec);
    vertical->addWidget(List1);
    auto *botones = new QHBoxLayout;
    botones->addWidget(CmdAbrir);
    botones->addWidget(CmdEliminar);
    botones->addStretch();
    botones->addWidget(cmdCerrar);
    vertical->addLayout(botones);
    connect(cmbTipoAnalisis, &QComboBox::currentIndexChanged, this, [this] { cargarTemplates(); });
    connect(cmdImprimir, &QPushButton::clicked, this, [this] { cmdImprimir_Click(); });
    connect(CmdAbrir, &QPushButton::clicked, this, [this] { CmdAbrir_Click(); });
    connect(CmdEliminar, &QPushButton::clicked, this, [this] { CmdEliminar_Click(); });
    connect(cmdCerrar, &QPushButton::clicked, this, [this] { cmdCerrar_Click(); });
}

void frmImprimirAnalisis::cargar()
{
    {
        const QSignalBlocker quieto(cmbTipoAnalisis);
        cmbTipoAnalisis->clear();
        cmbTipoAnalisis->addItems(
            {QString(), QStringLiteral("Análisis de Daño"), QStringLiteral("Análisis Técnico")});
        cmbTipoAnalisis->setCurrentIndex(-1);
    }
    lblNroRec->setText(QStringLiteral("Nro Rec: ") + NroRec);
    cmdImprimir->setEnabled(true);
    Visor::EstadoAnalisis estado;
    try {
        estado = Visor::EstadoDeAnalisis(NroRec);
    } catch (const ErrorVB &e) {
        Dialogos::MsgBox(e.Description, vbCritical, QStringLiteral("Aviso"));
    }
    lblEstadoRec->setText(estado.texto);
    if (estado.completo())
        cmdImprimir->setEnabled(false);
    cmbTipoAnalisis->setCurrentIndex(estado.posicion);
    cargarTemplates();
    List1->clear();
    List1->addItems(Visor::ArchivosDeAnalisis(NroRec));
}

void frmImprimirAnalisis::cargarTemplates()
{
    const int i = cmbTipoAnalisis->currentIndex();
    pTipoAnalisis = i == 1   ? QString::fromLatin1(Visor::TipoAnalisisDanos)
                    : i == 2 ? QString::fromLatin1(Visor::TipoAnalisisTecnico)
                             : QString();
    if (pTipoAnalisis.isEmpty())
        return;
    lstAnalisisDisponibles->clear();
    try {
        for (const Visor::PlantillaAnalisis &p : Visor::PlantillasDeAnalisis(pTipoAnalisis)) {
            auto *item = new QTreeWidgetItem(lstAnalisisDisponibles);
            item->setText(0, QString::number(p.id));
            item->setText(1, p.nombre);
        }
    } catch (const ErrorVB &e) {
        Dialogos::MsgBox(e.Description, vbCritical, QStringLiteral("Aviso"));
    }
}

bool frmImprimirAnalisis::ImprimirReporteDeAnalisis(const QString &idTemplate, const QString &nroRec,
                                                    const QString &letra)
{
    return Visor::ImprimirReporteDeAnalisis(idTemplate, nroRec, letra);
}

void frmImprimirAnalisis::cmdImprimir_Click()
{
    QTreeWidgetItem *item = lstAnalisisDisponibles->currentItem();
    if (!item || pTipoAnalisis.isEmpty() || !cmdImprimir->isEnabled())
        return;
    const QString letra =
        pTipoAnalisis == QLatin1String(Visor::TipoAnalisisDanos) ? QStringLiteral("D") : QStringLiteral("T");
    if (!ImprimirReporteDeAnalisis(item->text(0), NroRec, letra))
        return;
    try {
        Visor::RegistrarAnalisis(NroRec, pTipoAnalisis, item->text(0).toInt());
    } catch (const ErrorVB &e) {
        Dialogos::MsgBox(e.Description, vbCritical, QStringLiteral("Aviso"));
        return;
    }
    done(QDialog::Accepted);
}

void frmImprimirAnalisis::CmdAbrir_Click()
{
    QListWidgetItem *item = List1->currentItem();
    if (!item)
        return;
    if (!Visor::ArchivosDeAnalisis(NroRec).contains(item->text()))
        return;
    ToziJix2::AbrirConShell(Visor::CarpetaRec() + item->text(), 3);
}

void frmImprimirAnalisis::CmdEliminar_Click()
{
    QListWidgetItem *item = List1->currentItem();
    if (item && Visor::ArchivosDeAnalisis(NroRec).contains(item->text()))
        Visor::EliminarAnalisis(item->text());
    cargar();
}

void frmImprimirAnalisis::cmdCerrar_Click()
{
    done(QDialog::Rejected);
}
