/*
 * Carries out the header commands on plain values and callbacks, so the caller keeps the widgets
 * and passes in what a command may start, focus or store. Optional callbacks are tested before
 * use, and an unset one just drops its step. The small commands turn a key, a grid row or a menu
 * index into a new value or a start text. The weighing and taxpayer-register commands run as
 * chains of steps, each inside its own sinError, so a failure in one does not stop those after it.
 * The register command is the only one that writes the header fields of EstadoVentas, and there
 * the order of steps decides which value remains.
 */
#include "sales/encabezado/comandos_encabezado.h"

#include "db/condicion.h"
#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "sales/comun/soporte_ventas.h"
#include "startup/configuracion.h"

namespace Ventas {

void CmbTC_KeyDown(std::int16_t &KeyCode, std::int16_t, const std::function<void(int KeyCode)> &pasaFoco,
                   const std::function<void()> &detalleAplicacion)
{
    // KeyCode is passed by reference: what is left in it is the key the caller goes on with, and 0
    // cancels it. Enter keeps its code and moves the focus first, so the panel refresh below runs
    // after the move.
    switch (KeyCode) {
    case 13:
        if (pasaFoco)
            pasaFoco(13);
        break;
    case 37:
    case 38:
    case 39:
    case 40:
        break;
    case 46:
    case 8:
        KeyCode = 37;
        break;
    default:
        KeyCode = 0;
    }
    if (detalleAplicacion)
        detalleAplicacion();
}

QString ParametroFichaStock(const QString &codigo, const QString &deposito)
{
    return QStringLiteral("@IDARTICULO=") + codigo + QStringLiteral(";@IdDeposito=") + deposito;
}

bool CmdFicha_Click(const GrillaFlex &MSFlexGrid2, const QString &deposito,
                    const std::function<void(const QString &parametro)> &iniciar)
{
    // The code comes from the grid's current row, so the row has to be set before the command
    // runs. A cell holding only spaces counts as no article.
    const QString codigo = MSFlexGrid2.TextMatrix(MSFlexGrid2.Row(), ColArticulo::Codigo).trimmed();
    if (codigo.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Debe seleccionar un articulo"), vbOKOnly);
        return false;
    }
    if (iniciar)
        iniciar(ParametroFichaStock(codigo, deposito));
    return true;
}

ADODB::Sentencia ConsultaListaPrecios(const QString &codigoLista)
{
    // The list code travels as a bound value. TIPOLISTA = 'V' keeps the query to sale lists, the
    // same restriction CmdLista_Click puts on the name look-up, so title and rows speak of the
    // same list.
    return {
        QStringLiteral("SELECT IDARTICULO, DESCRIPCIONARTICULO, CUENTAPROVEEDOR, COSTO, PRECIO1, PRECIO2, "
                       "PRECIO3, PRECIO4, PRECIO5 FROM VT_MA_PRECIOS_ARTICULOS WHERE IDLISTA = ? "
                       "AND TIPOLISTA = 'V'"),
        {Condicion::Ligado(Valor(codigoLista))}};
}

void CmdLista_Click(const QString &idLista, const std::function<QString(const QString &codigo)> &nombreLista)
{
    // The code is brought to width 4 before both look-ups, so the name and the prices are searched
    // with the same key. The blank test comes after formatting and trims again, because a
    // formatted code may be nothing but padding.
    const QString codigo = ToziJix2::FormatoCodigo(idLista.trimmed(), 4);
    if (codigo.trimmed().isEmpty())
        return;
    QString nombre;
    if (nombreLista)
        nombre = nombreLista(codigo);
    else
        nombre = gDB_Dll()
                     .DatosTabla(QStringLiteral("V_MA_PRECIOS"), codigo, QStringLiteral("NOMBRE"),
                                 QStringLiteral("IDLISTA"), Valor(8), QStringLiteral("TIPOLISTA = 'V'"))
                     .texto();
    ToziJix2::MuestraConsulta(ConsultaListaPrecios(codigo), gDB_Dll().gConnString,
                              QStringLiteral("Lista de Precios ") + nombre);
}

void CMdPesar_Click(const ServiciosPesar &s)
{
    // Starts as "NO" so that a setting that cannot be read leads to the scale settings and not to
    // the weighing form.
    QString usa = QStringLiteral("NO");
    sinError([&] {
        usa = s.UsaBalanza
                  ? s.UsaBalanza()
                  : gDLL_Inis().LeerIni(QStringLiteral("V_MV_PESAJE_VADOZA"), QStringLiteral("PROPIEDADES"),
                                        QStringLiteral("USABALANZA"), Valor(QStringLiteral("NO")));
    });
    if (usa.trimmed().compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0) {
        sinError([&] {
            if (s.FrmPesaje)
                s.FrmPesaje();
        });
        // Stands outside sinError so that a weighing form that fails still ends the command here
        // and does not go on to the message about configuring the scale.
        return;
    }
    sinError([&] {
        Dialogos::MsgBox(QStringLiteral("Debe configurar la balanza"), vbInformation,
                         QStringLiteral("Atencion"));
    });
    sinError([&] {
        if (s.frmProps)
            s.frmProps();
    });
}

PlazaInfo PlazaDatosImagen(const QRect &maximizado, int anchoFicha)
{
    // For a maximised form at 0,0 of 12000 by 8000 and a card 3000 wide, the form becomes 9020
    // wide and the card starts at 9040. The left edge is added to width() because QRect::right()
    // is one less than that sum.
    PlazaInfo p;
    p.formulario =
        QRect(maximizado.left(), maximizado.top(), maximizado.width() - anchoFicha + 20, maximizado.height());
    p.ficha = QRect(p.formulario.left() + p.formulario.width() + 20, 0, anchoFicha, maximizado.height());
    return p;
}

void TBarTipoConsulta_ButtonMenuClick(
    int Index, QString &Tag, QString &ToolTipText,
    const std::function<void(const QString &seccion, const QString &clave, const QString &valor)> &guardar)
{
    // The rows follow the order of the menu items, counted from 1: item 5 reads modos[4], "CT". A
    // new mode needs both a row here and a higher upper limit in the test below.
    static const struct {
        const char16_t *codigo, *tip;
    } modos[] = {
        {u"NM", u"Consulta de Artículos Standard"},
        {u"MP", u"Selección Multiple de Articulos"},
        {u"NA", u"Búsqueda con Agrupación"},
        {u"NAA", u"Búsqueda con Agrupación Maestro de Articulos"},
        {u"CT", u"Consulta de Articulos con Marca"},
    };
    if (Index >= 1 && Index <= 5) {
        Tag = QString::fromUtf16(modos[Index - 1].codigo);
        ToolTipText = QString::fromUtf16(modos[Index - 1].tip);
    }
    if (guardar)
        guardar(QStringLiteral("TipoConsulta"), QStringLiteral("TipoConsultaFacturador"), Tag);
}

bool MnuClienteAfip_Click(EstadoVentas &estado, RegistroContribuyente &registro, const EntornoClienteAfip &e)
{
    // The three helpers below reach header fields by DataField name. For a field the form does not
    // have, texto gives an empty text and poner does nothing.
    const auto indice = [&](const char *campo) { return estado.IndiceCampo(QLatin1String(campo)); };
    const auto texto = [&](const char *campo) {
        const int i = indice(campo);
        return i >= 0 ? estado.txtfields[std::size_t(i)].Text : QString();
    };
    const auto poner = [&](const char *campo, const QString &valor) {
        const int i = indice(campo);
        if (i >= 0)
            estado.txtfields[std::size_t(i)].Text = valor;
    };
    const auto valida = [&](const char *campo) {
        if (e.CampoValida)
            e.CampoValida(indice(campo));
    };
    const auto ajuste = [&](const char *clave) { return e.cfg ? e.cfg(QLatin1String(clave)) : QString(); };
    // Header field, register form field, default when the form's field is empty.
    static const struct {
        // Used only after the form is accepted, to copy its fields back. A blank register field is
        // replaced by the default, so an empty CALLE leaves "." in DOMICILIO.
        const char *encabezado, *registro, *defecto;
    } campos[] = {
        {"Nombre", "CONTACTO", "."},
        {"DOMICILIO", "CALLE", "."},
        {"LOCALIDAD", "LOCALIDAD", "."},
        {"CONDICIONIVA", "IVA", "1"},
        {"DOCUMENTONUMERO", "NUMERO_DOCUMENTO", "99999999995"},
        {"DOCUMENTOTIPO", "DOCUMENTOTIPO", "3"},
        {"CODIGOPOSTAL", "CPOSTAL", "1"},
    };

    // The register form is filled from the header first, then the look-up runs on the document
    // number just set, and only then is the form shown, so the operator sees the result of the
    // look-up. IVA starts as "1" whatever the header holds.
    sinError([&] { registro.setEsCliente(true); });
    sinError([&] { registro.setCampo(QStringLiteral("CONTACTO"), texto("Nombre")); });
    sinError([&] { registro.setCampo(QStringLiteral("CALLE"), texto("DOMICILIO")); });
    sinError([&] { registro.setCampo(QStringLiteral("LOCALIDAD"), texto("LOCALIDAD")); });
    sinError([&] { registro.setCampo(QStringLiteral("IVA"), QStringLiteral("1")); });
    sinError([&] { registro.setCampo(QStringLiteral("DOCUMENTOTIPO"), texto("DOCUMENTOTIPO")); });
    sinError([&] { registro.setCampo(QStringLiteral("NUMERO_DOCUMENTO"), texto("DOCUMENTONUMERO")); });
    sinError([&] { registro.setCampo(QStringLiteral("CPOSTAL"), texto("CODIGOPOSTAL")); });
    sinError([&] { registro.CmdValidaCuit_Click(); });
    sinError([&] { registro.MostrarModal(); });

    // Stays false if Aceptar fails, so an error there is handled as a cancelled form.
    bool aceptado = false;
    sinError([&] { aceptado = registro.Aceptar(); });
    if (!aceptado) {
        sinError([&] { poner("CUENTA", QString()); });
        sinError([&] {
            if (e.Foco)
                e.Foco(indice("CUENTA"));
        });
        return false;
    }
    // The final consumer's account is set and validated before the register data is copied, so
    // whatever that validation writes to the name, address or tax fields is replaced by the
    // register's values in the loop below.
    sinError([&] {
        const QString final = ajuste("CuentaConsunmidorFinal");
        if (!QString(final).remove(u' ').isEmpty()) {
            poner("CUENTA", final);
            valida("CUENTA");
        }
    });
    for (const auto &c : campos)
        sinError([&] {
            const QString v = registro.campo(QLatin1String(c.registro));
            poner(c.encabezado, v.trimmed().isEmpty() ? QLatin1String(c.defecto) : v);
        });
    QString codigo;
    sinError([&] { codigo = registro.gCodigo(); });
    // An account created in the form replaces the final consumer's and is validated in turn.
    // Without one, the price list, price class, sale reason and sale condition come from the
    // settings.
    if (!codigo.isEmpty()) {
        sinError([&] { poner("CUENTA", codigo); });
        sinError([&] { valida("CUENTA"); });
    } else {
        sinError([&] {
            if (e.Foco)
                e.Foco(indice("SucursalCuenta"));
        });
        sinError([&] { poner("IDLISTA", ajuste("CUVX_LISTAPR")); });
        sinError([&] { poner("CLASEPR", ajuste("ClaseDePrecioDefault")); });
        sinError([&] { poner("IdMotivoVta", ajuste("MotivoVadozaDefault")); });
        sinError([&] { poner("IDCOND_CPRA_VTA", ajuste("CondicionVentaDefault")); });
    }
    sinError([&] {
        if (e.AsignarNumeroComprobante)
            e.AsignarNumeroComprobante(false);
    });
    // The VAT condition is validated last, when its field and the account have their final values.
    sinError([&] { valida("CONDICIONIVA"); });
    return true;
}

} // namespace Ventas
