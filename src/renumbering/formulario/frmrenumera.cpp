// The window of the renumbering form.
#include "renumbering/formulario/frmrenumera.h"

#include "platform/ado/ado.h"
#include "platform/estado_global.h"
#include "platform/teclas_vb.h"
#include "platform/tozijix2_campos.h"
#include "platform/ui/tozijix2_ui.h"
#include "startup/arranque.h"
#include "startup/arranque_acceso.h"
#include "util/controles.h"
#include "util/estilos.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Renumeracion {

namespace {
KD_GLOBAL(FinDelPrograma, g_finDelPrograma);

} // namespace

FinDelPrograma fijarFinDelPrograma(FinDelPrograma fin)
{
    std::swap(fin, g_finDelPrograma);
    return fin;
}

} // namespace Renumeracion

using namespace Renumeracion;

FrmRenumera::FrmRenumera(MovimientoComprobante *movimiento, QWidget *parent)
    : QWidget(parent), m_estado(std::make_unique<EstadoRenumera>(*this, movimiento))
{
    setObjectName(QStringLiteral("FrmRenumera"));
    setWindowTitle(QStringLiteral("Renumeración de Comprobantes"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    construir();
    // 7260 x 6510 twips.
    setFixedSize(7260 / 15, 6510 / 15);
    refrescar();
}

FrmRenumera::~FrmRenumera() = default;

void FrmRenumera::construir()
{
    auto *raiz = new QVBoxLayout(this);
    Label2 =
        new QLabel(QStringLiteral("ATENCIóN: Este proceso renumerará el Comprobante Origen al -Número "
                                  "informado en Destino, Tambien renumerará las Cobranzas, los Pagos, Etc"),
                   this);
    QFont negrita = Label2->font();
    negrita.setBold(true);
    Label2->setFont(negrita);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    raiz->addWidget(Label2);

    auto *grilla = new QGridLayout;
    const char *titulos[] = {"T.C.", "Suc.", "Numero", "Letra", "Numero Hasta"};
    for (int c = 0; c < 5; ++c)
        grilla->addWidget(new QLabel(QString::fromUtf8(titulos[c]), this), 0, c + 1);
    grilla->addWidget(new QLabel(QStringLiteral("Comprobante de Origen"), this), 1, 0);
    grilla->addWidget(new QLabel(QStringLiteral("Comprobante Destino"), this), 2, 0);
    txtfields.resize(m_estado->txtfields.size());
    for (std::size_t i = 0; i < txtfields.size(); ++i) {
        const CampoRenumera &c = m_estado->txtfields[i];
        auto *caja = new QLineEdit(this);
        caja->setObjectName(QStringLiteral("txtfields_%1").arg(i));
        caja->setProperty("DataField", c.DataField);
        caja->setProperty("Tag", c.Tag);
        ToziJix2::FijaIndiceDeControl(caja, int(i));
        if (c.MaxLength > 0)
            caja->setMaxLength(c.MaxLength);
        caja->installEventFilter(this);
        txtfields[i] = caja;
    }
    // Origin: TC, SUC, NRO, LETRA, NROHASTA; destination: TC_D, SUC_D, NRO_D, LETRA_D.
    const int origen[] = {CampoTC, CampoSuc, CampoNro, CampoLetra, CampoNroHasta};
    const int destino[] = {CampoTCD, CampoSucD, CampoNroD, CampoLetraD};
    for (int c = 0; c < 5; ++c)
        grilla->addWidget(txtfields[origen[c]], 1, c + 1);
    for (int c = 0; c < 4; ++c)
        grilla->addWidget(txtfields[destino[c]], 2, c + 1);
    raiz->addLayout(grilla);

    ChkElectronica = new QCheckBox(QStringLiteral("Generar Factura Electronica"), this);
    raiz->addWidget(ChkElectronica);
    auto *botones = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("&Renumerar"), this);
    Command2 = new QPushButton(QStringLiteral("Salir"), this);
    botones->addWidget(Command1);
    botones->addWidget(Command2);
    raiz->addLayout(botones);

    LblMensaje = new QLabel(this);
    LblMensaje->setFrameShape(QFrame::Box);
    raiz->addWidget(LblMensaje);
    ChkFinalizada = new QCheckBox(QStringLiteral("Opcion Especial  .."), this);
    raiz->addWidget(ChkFinalizada);
    for (QLabel *&l : lbl01) {
        l = new QLabel(this);
        raiz->addWidget(l);
    }
    auto *fechas = new QGroupBox(QStringLiteral("Fechas"), this);
    auto *fl = new QHBoxLayout(fechas);
    fl->addWidget(new QLabel(QStringLiteral("Desde"), fechas));
    fl->addWidget(txtfields[CampoDesde]);
    fl->addWidget(new QLabel(QStringLiteral("Hasta"), fechas));
    fl->addWidget(txtfields[CampoHasta]);
    raiz->addWidget(fechas);
    ajustarAFuente();

    // Enter goes along the origin row, then the destination row, then the dates.
    const int orden[] = {CampoTC,   CampoSuc,  CampoNro,    CampoLetra, CampoNroHasta, CampoTCD,
                         CampoSucD, CampoNroD, CampoLetraD, CampoDesde, CampoHasta};
    for (std::size_t i = 1; i < std::size(orden); ++i)
        QWidget::setTabOrder(txtfields[orden[i - 1]], txtfields[orden[i]]);
    QWidget::setTabOrder(txtfields[CampoHasta], Command1);
    QWidget::setTabOrder(Command1, Command2);
    connect(Command1, &QPushButton::clicked, this, &FrmRenumera::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmRenumera::Command2_Click);
    connect(ChkElectronica, &QCheckBox::toggled, this, [this](bool marcada) {
        if (m_refrescando)
            return;
        tomar();
        m_estado->ChkElectronica.Value = marcada;
        m_estado->ChkElectronica_Click();
        refrescar();
    });
    connect(ChkFinalizada, &QCheckBox::toggled, this, [this](bool marcada) {
        if (!m_refrescando)
            m_estado->ChkFinalizada.Value = marcada;
    });
}

void FrmRenumera::ajustarAFuente()
{
    // A point of sale's four digits, a number's eight, a type, a letter or a date as long as it may be.
    for (std::size_t i = 0; i < txtfields.size(); ++i) {
        const CampoRenumera &c = m_estado->txtfields[i];
        const QString campo = c.DataField.toUpper();
        const int cifras = campo.startsWith(u"SUC") ? 4 : campo.startsWith(u"NRO") ? 8 : c.MaxLength;
        if (cifras > 0)
            Controles::AnchoParaTexto(txtfields[i], QString(cifras, u'0'));
    }
    // The design's size, wider or taller when the font needs more.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout()->invalidate();
    setFixedSize(layout()->totalMinimumSize().expandedTo(QSize(7260 / 15, 6510 / 15)));
}

void FrmRenumera::Form_Load(const QString &linea)
{
    ToziJix2::PreparaFormulario(this, false);
    ModGlobal::AplicaIconoFormulario(this);
    QString cadena;
    ModGlobal::IniciarAplicacion(false, linea, cadena, ADODB::adUseClient);
    ModGlobal::AplicaEstiloFormulario(this, true);
    ajustarAFuente();
    refrescar();
}

QLineEdit *FrmRenumera::caja(const QString &dataField) const
{
    const int i = m_estado->IndiceDe(dataField);
    return i < 0 ? nullptr : txtfields[std::size_t(i)];
}

void FrmRenumera::refrescar()
{
    m_refrescando = true;
    const EstadoRenumera &e = *m_estado;
    for (std::size_t i = 0; i < txtfields.size(); ++i) {
        const CampoRenumera &c = e.txtfields[i];
        QLineEdit *caja = txtfields[i];
        if (caja->text() != c.Text)
            caja->setText(c.Text);
        QPalette p = caja->palette();
        p.setColor(QPalette::Base, Controles::ColorQt(c.BackColor));
        p.setColor(QPalette::Text, Controles::ColorQt(c.ForeColor));
        caja->setPalette(p);
        caja->setEnabled(c.Enabled && e.ComandosHabilitados);
    }
    ChkElectronica->setVisible(e.ChkElectronica.Visible);
    ChkElectronica->setEnabled(e.ChkElectronica.Enabled);
    ChkElectronica->setChecked(e.ChkElectronica.Value);
    ChkFinalizada->setVisible(e.ChkFinalizada.Visible);
    ChkFinalizada->setEnabled(e.ChkFinalizada.Enabled);
    ChkFinalizada->setChecked(e.ChkFinalizada.Value);
    Command1->setEnabled(e.ComandosHabilitados);
    Command2->setEnabled(e.ComandosHabilitados);
    LblMensaje->setText(e.LblMensaje);
    for (int i = 0; i < 4; ++i)
        lbl01[i]->setText(e.lbl01[i]);
    m_refrescando = false;
}

void FrmRenumera::tomar()
{
    for (std::size_t i = 0; i < txtfields.size(); ++i)
        m_estado->txtfields[i].Text = txtfields[i]->text();
}

void FrmRenumera::DoEvents()
{
    refrescar();
    QCoreApplication::processEvents();
}

bool FrmRenumera::eventFilter(QObject *objeto, QEvent *evento)
{
    int indice = -1;
    for (std::size_t i = 0; i < txtfields.size(); ++i)
        if (objeto == txtfields[i])
            indice = int(i);
    if (indice < 0 || m_refrescando)
        return QWidget::eventFilter(objeto, evento);
    QLineEdit *caja = txtfields[std::size_t(indice)];
    switch (evento->type()) {
    case QEvent::FocusIn:
        tomar();
        m_estado->txtfields_GotFocus(indice);
        refrescar();
        break;
    case QEvent::FocusOut:
        tomar();
        m_estado->txtfields_LostFocus(indice);
        refrescar();
        break;
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(evento);
        const int codigo = TeclasVB::DeMovimiento(k->key());
        if (codigo != 0 && ToziJix2::TeclaSalidaCampo(codigo)) {
            ToziJix2::PasaFoco(caja, codigo);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return ToziJix2::FiltraEventoEnCaja(caja, evento) || QWidget::eventFilter(objeto, evento);
}

void FrmRenumera::Command1_Click()
{
    tomar();
    m_estado->Command1_Click();
    refrescar();
}

void FrmRenumera::Command2_Click()
{
    if (m_terminado)
        return;
    m_terminado = true;
    if (g_finDelPrograma) {
        g_finDelPrograma();
        return;
    }
    ModGlobal::FinalizarAplicacion();
    QCoreApplication::exit(0);
}

void FrmRenumera::closeEvent(QCloseEvent *evento)
{
    // The close box ends the program as «Salir» does, with the exit time written.
    Command2_Click();
    evento->accept();
}
