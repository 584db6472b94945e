// FrmMvVadoza: a stored document's header into the form, the advance invoices offered to an
// invoice, the fiscal printer's date, the business unit of the point of sale, the event log and the
// next customer code, with their joins to the load, the launch modes and the menu command.
#include "sales/formulario/frmmvvadoza_interno.h"

#include "platform/servicios.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "document/totales/clstotales.h"
#include "platform/reloj.h"
#include "sales/arranque/estados_combo.h"
#include "sales/arranque/eventos_ventas.h"
#include "sales/encabezado/codigo_cliente.h"
#include "sales/formulario/encabezado_ventas_ui.h"
#include "sales/formulario/frmdetallesaldoanterior.h"
#include "sales/formulario/frmmvvadoza_consulta.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "sales/formulario/frmunegocio.h"

#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

void FrmMvVadoza::AsignaDatosEncabezadoCpte(ADODB::Recordset &LrcsTemp)
{
    // A caller whose document was not found hands a recordset without a row: there is nothing to copy.
    if (LrcsTemp.State() != ADODB::adStateOpen || LrcsTemp.Eof() || LrcsTemp.Bof())
        return;
    // Declared after the early return, so a recordset without a row leaves the widgets untouched.
    // From here on every exit refreshes them, an error included.
    struct AlSalir {
        FrmMvVadoza *f;
        ~AlSalir()
        {
            f->mostrarCampos();
            f->mostrarEncabezado();
        }
    } alSalir{this};
    Ventas::ServiciosEncabezadoCpte s;
    // The boxes are brought level with the state before the field's validation runs, since the
    // copy writes to the state and not to the widgets. With no validation installed only the
    // refresh happens.
    s.CampoValida = [this](int campo) {
        mostrarCampos();
        if (estado.seams.CampoValida)
            estado.seams.CampoValida(campo);
    };
    s.DepositoPerteneceUnidadNegocio = DepositoPerteneceUnidadNegocio;
    s.ObtieneDepositosUsuario = ObtieneDepositosUsuario;
    s.CmbMoneda_Click = [this] { CargaMonedaCotizacion(); };
    s.UltimoEstado = UltimoEstado;
    s.MuestraEstado = [this](const QString &texto) {
        if (!CmbEstado)
            return;
        // A stored status missing from the combo is appended and selected, so it can still be
        // shown. An empty text that is not found keeps -1, which leaves the combo with nothing
        // selected.
        int i = CmbEstado->findText(texto);
        if (i < 0 && !texto.isEmpty()) {
            CmbEstado->addItem(texto);
            i = CmbEstado->count() - 1;
        }
        // The change handler (white background, the text as tool tip), then the status's colour.
        CmbEstado->setCurrentIndex(i);
        // White comes first so that a status without a colour of its own does not keep the colour
        // of the one shown before.
        CmbEstado->setStyleSheet(QStringLiteral("background-color: white;"));
        CmbEstado->setToolTip(texto);
        if (const auto color = ABM_Varios::ColorEstado(texto)) {
            // The colour number carries red in its lowest byte, then green, then blue. For example
            // 0x0000FF splits into 255, 0, 0 and becomes "#ff0000"; passing the number whole to
            // QColor would swap red and blue.
            const auto v = std::uint32_t(*color);
            CmbEstado->setStyleSheet(
                QStringLiteral("background-color: %1;")
                    .arg(QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)).name()));
        }
    };
    encabezadoCpte.mUnidadNegocio = estado.mUnidadNegocioUsuario;
    // Without a header view or its currency combo the currency counts as enabled; only an
    // existing, disabled combo gives false.
    encabezadoCpte.CmbMonedaEnabled =
        !vistaEncabezado || !vistaEncabezado->CmbMoneda || vistaEncabezado->CmbMoneda->isEnabled();
    // Stands after the last service is assigned and before the first field is copied; a service
    // added to this method belongs above it.
    Servicios::exigir("ServiciosEncabezadoCpte", sinLlenar(s));
    Ventas::AsignaDatosEncabezadoCpte(estado, doc, encabezadoCpte, LrcsTemp, s);
}

void FrmMvVadoza::ConsultaFCAnticipos(QString &lCliente)
{
    Ventas::ServiciosFuentesEncabezado s;
    // A look-up installed on the form wins, then the form's own queries. With neither, the service
    // stays empty and reaches the check below that way.
    s.ConsultaComprobante = ConsultaComprobante;
    if (!s.ConsultaComprobante && m_consultas)
        s.ConsultaComprobante = [this](const QString &TC, const Condicion &Filtro) {
            return m_consultas->ConsultaComprobante(TC, Filtro);
        };
    Servicios::exigir("ServiciosFuentesEncabezado", sinLlenar(s));
    Ventas::ConsultaFCAnticipos(estado, anticipos, lCliente, s);
}

void FrmMvVadoza::PoneFechaFiscal()
{
    Ventas::PoneFechaFiscal(estado);
    mostrarCampos();
}

void FrmMvVadoza::CargarDescUnegocio(QString &PDV)
{
    Ventas::ServiciosFuentesEncabezado s;
    // The wrapper is always set, so it counts as filled in the check below even when the form has
    // no numbering routine; in that case the numbering is simply skipped.
    s.AsignarNumeroComprobante = [this](bool Reasignar) {
        if (AsignarNumeroComprobante)
            AsignarNumeroComprobante(Reasignar);
    };
    s.MuestraDescPDV = [this](const QString &caption) {
        if (!LblDescPDV)
            return;
        LblDescPDV->setText(caption);
        // Paints at once instead of waiting for the event loop, so the new text is visible while
        // the routine is still running.
        LblDescPDV->repaint();
    };
    // A copy of the label's text: changing it does not alter the label, which is written only
    // through MuestraDescPDV.
    QString caption = LblDescPDV ? LblDescPDV->text() : QString();
    Servicios::exigir("ServiciosFuentesEncabezado", sinLlenar(s));
    Ventas::CargarDescUnegocio(estado, caption, PDV, s);
    mostrarCampos();
}

void FrmMvVadoza::RegistraEventosVsC(QString &TextoEvento)
{
    Ventas::sinError([&] {
        // A name set on the form has priority; otherwise the executable's name without its last
        // extension is used, so "ventas.exe" gives "ventas". Without an application object there
        // is no path to ask for and the name stays empty.
        QString programa = NombrePrograma;
        if (programa.isEmpty() && QCoreApplication::instance())
            programa = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        const QString carpeta = CarpetaEventos.isEmpty() ? Ventas::CarpetaEventosVsC() : CarpetaEventos;
        Ventas::RegistraEventosVsC(carpeta, programa, Reloj::ahora(), estado.mTC, estado.mIdComprobante,
                                   TextoEvento);
    });
}

void FrmMvVadoza::ControlCptes(QString &Mensaje)
{
    Ventas::sinError([&] {
        // Looks a header field up by its data name and gives an empty text when the form has none,
        // so that -1 is never used as an index.
        const auto campo = [this](const char *dataField) {
            const int i = estado.IndiceCampo(QLatin1String(dataField));
            return i < 0 ? QString() : estado.txtfields[std::size_t(i)].Text;
        };
        // The values are matched by position, so their order must follow the members of
        // LineaControlCptes; several are texts, and two of them swapped would still compile.
        // Without a totals engine the total is a default Moneda.
        const Ventas::LineaControlCptes l{gDB_Dll().gUsuario,
                                          campo("FECHA"),
                                          estado.FNTC(),
                                          campo("SUCURSAL"),
                                          campo("NUMERO"),
                                          campo("LETRA"),
                                          totales ? totales->mTotal : Moneda(),
                                          Reloj::ahora(),
                                          Mensaje};
        Ventas::ControlCptes(
            CarpetaControlCptes.isEmpty() ? Ventas::CarpetaControlCptes() : CarpetaControlCptes, l);
    });
}

QString FrmMvVadoza::UltimoClienteProveedor(QString &Titulo)
{
    return Ventas::UltimoClienteProveedor(Titulo);
}

// Each join is made only where nothing is set yet, so a service installed earlier is kept and a
// second call adds no second label. The menu joins need the menus to exist already; without them
// they are skipped.
void FrmMvVadoza::conectarEncabezadoCpte()
{
    // Beside the point of sale, over the free end of its box.
    if (!LblDescPDV && FrmEnc) {
        const int i = estado.IndiceCampo(QStringLiteral("SUCURSAL"));
        LblDescPDV = new QLabel(QStringLiteral("..."), FrmEnc);
        LblDescPDV->setObjectName(QStringLiteral("LblDescPDV"));
        if (i >= 0 && std::size_t(i) < txtfields.size()) {
            const QRect r = txtfields[std::size_t(i)]->geometry();
            // The label covers the right two thirds of the box, less 2 pixels that leave its edge
            // visible. With a box at x 100 and 90 wide, it starts at 130 and is 58 wide.
            LblDescPDV->setGeometry(r.x() + r.width() / 3, r.y(), r.width() - r.width() / 3 - 2, r.height());
        }
        // Clicks pass through to the box underneath, which the label would otherwise block over
        // most of its width.
        LblDescPDV->setAttribute(Qt::WA_TransparentForMouseEvents);
        LblDescPDV->raise();
    }
    if (!serviciosLanzamiento.AsignaDatosEncabezadoCpte)
        serviciosLanzamiento.AsignaDatosEncabezadoCpte = [this](ADODB::Recordset &rs) {
            AsignaDatosEncabezadoCpte(rs);
        };
    if (!serviciosCarga.CargarDescUnegocio)
        serviciosCarga.CargarDescUnegocio = [this](QString &sucursal) {
            CargarDescUnegocio(sucursal);
            // The load's service expects an answer, and this one is true whatever the routine
            // found.
            return true;
        };
    if (menus && !menus->servicios.CargarDescUnegocio)
        menus->servicios.CargarDescUnegocio = [this](const QString &sucursal) {
            // The menu hands over a constant text while the routine takes one it may change, so it
            // works on a copy and any change is dropped.
            QString pdv = sucursal;
            CargarDescUnegocio(pdv);
        };
    if (menus && !menus->formularios[QStringLiteral("FrmDetalleSaldoAnterior")])
        menus->formularios[QStringLiteral("FrmDetalleSaldoAnterior")] = [](QWidget *padre) -> QWidget * {
            return new FrmDetalleSaldoAnterior(padre);
        };
    if (menus && !menus->formularios[QStringLiteral("FrmUnegocio")])
        menus->formularios[QStringLiteral("FrmUnegocio")] = [](QWidget *padre) -> QWidget * {
            return new FrmUnegocio(padre);
        };
}
