/*
 * Builds the dialog in code and ties its grid to a list of movements held in memory. Loading fills
 * m_movimientos and the grid together, a click turns a grid row into the index m_fila and copies
 * the row into the boxes, and saving or deleting hands the movement at that index, with the boxes'
 * text, to the Visor functions that do the work. When those return true, the boxes are emptied and
 * the list is loaded again. pTC and pIdComprobante must be set before loading, since both the
 * query and the changes use them.
 */
#include "viewer/ordenes_trabajo/frmestadosot.h"

#include "document/grilla/grilla_flex.h"
#include "document/grilla/grilla_flex_vista.h"
#include "lookup/lib_clscons3.h"
#include "platform/teclas_vb.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmEstadosOT::frmEstadosOT(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEstadosOT"));
    setWindowTitle(QStringLiteral("Estados de OT"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto *vertical = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Seleccione un estado para modificar"), this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("background-color: #FFFFC0;"));
    vertical->addWidget(Label1);
    auto *campos = new QGridLayout;
    const auto caja = [this](const char *nombre) {
        auto *c = new QLineEdit(this);
        c->setObjectName(QLatin1String(nombre));
        return c;
    };
    txtEstado = caja("txtEstado");
    txtDescripcion = caja("txtDescripcion");
    // Not typed by the operator: the text comes from the clicked row or from the catalogue when
    // the code is checked.
    txtDescripcion->setEnabled(false);
    txtFecha = caja("txtFecha");
    txtId = caja("txtId");
    // Keeps the movement number out of sight; elegido() takes an empty box here as no movement
    // chosen.
    txtId->hide();
    campos->addWidget(new QLabel(QStringLiteral("Codigo Estado"), this), 0, 0);
    campos->addWidget(txtEstado, 0, 1);
    campos->addWidget(new QLabel(QStringLiteral("Descripción"), this), 1, 0);
    campos->addWidget(txtDescripcion, 1, 1);
    campos->addWidget(new QLabel(QStringLiteral("Fecha Hora"), this), 2, 0);
    campos->addWidget(txtFecha, 2, 1);
    vertical->addLayout(campos);
    auto *botones = new QHBoxLayout;
    cmdGuardar = new QPushButton(QStringLiteral("Guardar"), this);
    cmdEliminar = new QPushButton(QStringLiteral("Eliminar"), this);
    cmdSalir = new QPushButton(QStringLiteral("Cerrar"), this);
    for (QPushButton *b : {cmdGuardar, cmdEliminar, cmdSalir}) {
        // Buttons in a QDialog are auto-default unless told otherwise, so Enter in the date box
        // could press one of them, such as Guardar.
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    vertical->addLayout(botones);
    MSFlexGrid1 = new GrillaFlex(this);
    vista = new GrillaFlexVista(this);
    vista->setObjectName(QStringLiteral("MSFlexGrid1"));
    vista->setGrilla(MSFlexGrid1);
    vista->setMinimumSize(480, 220);
    vertical->addWidget(vista);
    connect(cmdGuardar, &QPushButton::clicked, this, [this] { CmdGuardar_Click(); });
    connect(cmdEliminar, &QPushButton::clicked, this, [this] { cmdEliminar_Click(); });
    connect(cmdSalir, &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
    // The view's row is passed on unchanged as the grid row, so header clicks and blank rows are
    // left for MSFlexGrid1_Click to discard.
    connect(vista, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &i) { MSFlexGrid1_Click(i.row()); });
    txtEstado->installEventFilter(this);
}

void frmEstadosOT::Form_Load()
{
    cargarEstadosOT();
}

void frmEstadosOT::cargarEstadosOT()
{
    MSFlexGrid1->Clear();
    // Starts with the header and one blank row. The loop fills the last row and then appends
    // another, so a blank row always ends the grid: three movements give five rows, with the
    // movements in rows 1 to 3.
    MSFlexGrid1->setRows(2);
    MSFlexGrid1->setCols(4);
    MSFlexGrid1->setFixedRows(1);
    MSFlexGrid1->setFixedCols(0);
    const std::pair<const char *, int> columnas[4] = {
        {"", 10}, {"Estado", 1000}, {"Descripcion", 4000}, {"Fecha", 2000}};
    for (int c = 0; c < 4; ++c) {
        MSFlexGrid1->setTextMatrix(0, c, QString::fromLatin1(columnas[c].first));
        MSFlexGrid1->setColWidth(c, columnas[c].second);
    }
    m_movimientos = Visor::MovimientosDocumento(pTC, pIdComprobante);
    // An index kept from the previous list could point at a different movement in the new one.
    m_fila = -1;
    for (const Visor::MovimientoEstado &m : m_movimientos) {
        const int fila = MSFlexGrid1->Rows() - 1;
        MSFlexGrid1->setTextMatrix(fila, ColNroMov, m.nromov);
        MSFlexGrid1->setTextMatrix(fila, ColEstado, m.codigo);
        MSFlexGrid1->setTextMatrix(fila, ColDescripcion, m.descripcion);
        MSFlexGrid1->setTextMatrix(fila, ColFecha, m.fecha);
        MSFlexGrid1->setRows(MSFlexGrid1->Rows() + 1);
    }
}

void frmEstadosOT::limpiarCampos()
{
    for (QLineEdit *c : {txtId, txtFecha, txtEstado, txtDescripcion})
        c->clear();
    m_fila = -1;
}

void frmEstadosOT::MSFlexGrid1_Click(int fila)
{
    // Drops the header, rows out of range and the blank last row, which has no movement number;
    // the current choice then stays as it was.
    if (fila < 1 || fila >= MSFlexGrid1->Rows() ||
        MSFlexGrid1->TextMatrix(fila, ColNroMov).trimmed().isEmpty())
        return;
    // Grid rows count the header and the vector does not: a click on row 3 selects
    // m_movimientos[2].
    m_fila = fila - 1;
    txtId->setText(MSFlexGrid1->TextMatrix(fila, ColNroMov));
    txtFecha->setText(MSFlexGrid1->TextMatrix(fila, ColFecha));
    txtEstado->setText(MSFlexGrid1->TextMatrix(fila, ColEstado));
    txtDescripcion->setText(MSFlexGrid1->TextMatrix(fila, ColDescripcion));
}

void frmEstadosOT::CampoValida(QLineEdit *caja)
{
    // An empty code is not looked up, so leaving the box blank raises no message.
    if (caja->text().trimmed().isEmpty())
        return;
    if (const std::optional<QString> d = Visor::DescripcionEstado(caja->text()))
        txtDescripcion->setText(*d);
    else
        Dialogos::MsgBox(QString::fromUtf8(Visor::MensajeEstadoIncorrecto), vbInformation,
                         QStringLiteral("Aviso"));
}

QString frmEstadosOT::ConsultaCodigoEstado()
{
    // The search object is held by reference and carries both ends of the exchange: the field
    // wanted is set before the search, and the chosen value is read from it afterwards.
    Lib_ClsCons3 &consulta = gLib_ClsCons3();
    consulta.CampoDevuelto = QStringLiteral("CODIGOESTADO");
    RefColeccion ninguna;
    QString busqueda, where;
    consulta.ConsultaSearch(QStringLiteral("V_TA_STATUS"), ninguna, QString(), busqueda, where, QString(),
                            false, QString());
    return consulta.ValorDevuelto.textoNoNulo().trimmed();
}

void frmEstadosOT::CmdConsultar()
{
    txtEstado->setText(ConsultaCodigoEstado());
    CampoValida(txtEstado);
}

void frmEstadosOT::Form_KeyDown(int KeyCode)
{
    if (KeyCode == TeclasVB::TeclaF5)
        CmdConsultar();
}

// Returns the movement as it was loaded, not as edited in the boxes, or a default-constructed one
// when nothing is chosen.
Visor::MovimientoEstado frmEstadosOT::elegido() const
{
    if (m_fila < 0 || m_fila >= int(m_movimientos.size()) || txtId->text().trimmed().isEmpty())
        return {};
    return m_movimientos[size_t(m_fila)];
}

void frmEstadosOT::CmdGuardar_Click()
{
    // The loaded movement goes along with the edited texts. On false nothing is cleared, so the
    // operator's entries and selection remain.
    if (Visor::GuardarMovimiento(pTC, pIdComprobante, elegido(), txtEstado->text(), txtFecha->text(),
                                 txtDescripcion->text())) {
        limpiarCampos();
        cargarEstadosOT();
    }
}

void frmEstadosOT::cmdEliminar_Click()
{
    if (Visor::EliminarMovimiento(pTC, pIdComprobante, elegido(), txtDescripcion->text())) {
        limpiarCampos();
        cargarEstadosOT();
    }
}

void frmEstadosOT::CmdSalir_Click()
{
    limpiarCampos();
    done(QDialog::Rejected);
}

bool frmEstadosOT::eventFilter(QObject *objeto, QEvent *evento)
{
    // The code is checked once it is whole: on Enter and when the box loses the focus.
    if (objeto == txtEstado) {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent *>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                CampoValida(txtEstado);
                // Consumes Enter, so neither the box nor the dialog handles it as well.
                return true;
            }
        } else if (evento->type() == QEvent::FocusOut) {
            // Not when a window of its own (the message, the lookup) takes the focus.
            const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
            // Without this test, the message opened by CampoValida would take the focus and set
            // off the same check again. Switching to another window also skips it; moving to
            // another box by Tab or mouse does not.
            if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
                CampoValida(txtEstado);
        }
    }
    // A focus loss goes on to the base filter even after the check, so the box still does its own
    // focus handling.
    return QDialog::eventFilter(objeto, evento);
}

void frmEstadosOT::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_F5) {
        // Form_KeyDown compares with the TeclasVB codes, not Qt's, so the Qt key is translated
        // here instead of being passed through.
        Form_KeyDown(116);
        return;
    }
    QDialog::keyPressEvent(evento);
}

void frmEstadosOT::closeEvent(QCloseEvent *evento)
{
    // The form object can outlive its window, so the texts and the choice are dropped before it
    // closes.
    limpiarCampos();
    QDialog::closeEvent(evento);
}
