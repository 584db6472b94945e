// The reception form's lookups: the pick list of the subject's Tag with the chosen value written
// back and confirmed, the reception picker of the fill from an earlier reception, and the real
// charges of the customer. Codes taken from the boxes enter a condition only as quoted literals; a
// Tag or a condition is never built from operator text.
#include "reception/formulario/estado_recepcion.h"

#include "db/condicion.h"
#include "db/db_dll.h"
#include "document/servicios/equipos.h"
#include "lookup/def_qconsulta.h"
#include "lookup/lib_clscons3.h"
#include "lookup/subconsultalike.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/formato.h"

#include <QDate>

namespace Recepcion {

namespace {

// Width given to CodigoFormateado for the price list and warehouse codes, so that they are
// compared in their formatted form and not as typed in the box.
constexpr int AnchoCodigoConsulta = 4;

// Compares the whole Tag, ignoring case. V_MA_ARTICULOS therefore does not match
// V_MA_ARTICULOSESP, nor OT match OT_E, and the order of the branches in CmdConsultar does not
// matter for them.
bool esTag(const QString &tag, const char *nombre)
{
    return tag.compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0;
}

// One lookup of the lookup class: its returned column, the statement and the condition; the
// chosen value, empty when the operator chose none.
// parametros: the values bound to the markers of sql.
QString buscarEnLista(const QString &sql, const QString &campo, const QString &condicion = QString(),
                      bool conCamposDevueltos = false, const QList<Valor> &parametros = {})
{
    // This is a reference to a shared object, so what one lookup sets is still there for the next.
    // The parameters are assigned even when the list is empty; otherwise a statement without
    // markers would run with the values of an earlier one.
    Lib_ClsCons3 &c = gLib_ClsCons3();
    c.CampoDevuelto = campo;
    c.Parametros = parametros;
    QString busqueda, where = condicion;
    RefColeccion ninguno;
    c.ConsultaSearch(sql, conCamposDevueltos ? c.CmpsDevueltos : ninguno, QString(), busqueda, where);
    return c.ValorDevuelto.textoNoNulo();
}

// The condition of the reception picker: the customer's receptions (all when the code is blank)
// not annulled and without a sales document.
Condicion filtroRecepciones(const QString &cuenta)
{
    // A reception without a sales document may hold either NULL or an empty text in PRVENTA, and
    // an equality test alone would miss the NULL rows.
    const Condicion filtro(QStringLiteral("ANULADA = 0 AND (PRVENTA IS NULL OR PRVENTA = '')"));
    if (cuenta.trimmed().isEmpty())
        return filtro;
    return Condicion::Y({Condicion::Igual(QStringLiteral("CUENTA"), Valor(cuenta)), filtro});
}

} // namespace

// The subject of a lookup is either a box, by its index in txtfields, or a grid editor. A valid
// index wins over the editor; a negative or too large one falls through to it, and with neither
// the text is empty. The index is tested for negative before the cast, which would turn -1 into a
// huge unsigned value.
QString EstadoRecepcion::TextoDelSujeto() const
{
    if (TextoConsultaCaja >= 0 && std::size_t(TextoConsultaCaja) < txtfields.size())
        return txtfields[std::size_t(TextoConsultaCaja)].Text;
    if (TextoConsultaEditor)
        return TextoConsultaEditor->text();
    return QString();
}

// Picks the subject in the same order as TextoDelSujeto, so a text is written back where it was
// read. Without a subject the text is dropped silently.
void EstadoRecepcion::FijaTextoDelSujeto(const QString &texto)
{
    if (TextoConsultaCaja >= 0 && std::size_t(TextoConsultaCaja) < txtfields.size())
        txtfields[std::size_t(TextoConsultaCaja)].Text = texto;
    else if (TextoConsultaEditor)
        TextoConsultaEditor->setText(texto);
}

// The Tag is kept in two places, the form's TextoConsultaTag and the subject itself, and both must
// change together. CmdConsultar starts from the first, while CampoValida reads the one on the box
// or the editor's property.
void EstadoRecepcion::FijaTagDelSujeto(const QString &tag)
{
    TextoConsultaTag = tag;
    if (TextoConsultaCaja >= 0 && std::size_t(TextoConsultaCaja) < txtfields.size())
        txtfields[std::size_t(TextoConsultaCaja)].Tag = tag;
    else if (TextoConsultaEditor)
        TextoConsultaEditor->setProperty("Tag", tag);
}

// The answer comes back through respuesta, which starts empty, so the callers treat a blank result
// as nothing chosen. The value left in proveedor is not used.
QString EstadoRecepcion::ConsultaComprobanteRecepcion(const QString &TC, const Condicion &Filtro)
{
    QString respuesta, complemento = QStringLiteral("0"), proveedor;
    mCmnCptes().ConsultaComprobante(TC, respuesta, Filtro, complemento, proveedor);
    return respuesta;
}

void EstadoRecepcion::ConfirmaSujeto()
{
    // A box is confirmed by validating it like any other field. The focus moves on from it only
    // when the value was accepted; after a refusal PasaFocoDesde is not touched.
    if (TextoConsultaCaja >= 0 && std::size_t(TextoConsultaCaja) < txtfields.size()) {
        CampoValida(txtfields[std::size_t(TextoConsultaCaja)]);
        if (!mError)
            PasaFocoDesde = TextoConsultaCaja;
        return;
    }
    // The position in this array is also the editor number that EditorKeyDown receives, so the
    // order of the two editors matters.
    EditorCelda *editores[] = {&txtEdit, &txtEdit2};
    for (int i = 0; i < 2; ++i)
        if (TextoConsultaEditor == editores[i]) {
            editores[i]->setVisible(true);
            Foco = editores[i]->objectName();
            // 13 is the code of the Enter key. The chosen value is confirmed through the same key
            // handler as one the operator types and ends with Enter.
            std::int16_t enter = 13;
            lineas.area.EditorKeyDown(i, enter);
        }
}

QString EstadoRecepcion::BuscaArticulo()
{
    Condicion condicionLista;
    const QString lista = Texto(QStringLiteral("IdLista")).trimmed();
    // Without a price list the condition stays empty and articles of any list can be found.
    if (!lista.isEmpty())
        condicionLista =
            Condicion(QStringLiteral("v_ma_precios.Idlista = ? AND v_ma_precios.TipoLista = 'V'"),
                      {Valor(ToziJix2::CodigoFormateado(lista, AnchoCodigoConsulta))});
    QString origen = QStringLiteral("Stk_MA_Articulos");
    // With stock display turned off the search uses the plain article source, and ChkStockDeposito
    // is cleared so that the warehouse condition below is not added to it. The member stays false
    // after this call.
    if (!ModGlobal::gMostrarStockenConsultas) {
        ChkStockDeposito = false;
        origen = QStringLiteral("V_MA_Articulos");
    }
    if (TBarTipoConsultaTag.isEmpty())
        TBarTipoConsultaTag = QStringLiteral("NM");
    Condicion condicion = condicionLista;
    if (ChkStockDeposito) {
        // A blank warehouse gets its chance to be filled by CargarDeposito before it is read for
        // the condition.
        if (Texto(QStringLiteral("IdDeposito")).trimmed().isEmpty())
            CargarDeposito();
        // Rows without a warehouse, blank or NULL, are accepted along with those of the chosen
        // one. The parentheses keep the OR terms together when the price list condition is joined
        // with AND.
        condicion = Condicion(QStringLiteral("(Deposito = ? OR Deposito = '' OR Deposito IS NULL)"),
                              {Valor(ToziJix2::CodigoFormateado(Texto(QStringLiteral("IdDeposito")).trimmed(),
                                                                AnchoCodigoConsulta))});
        condicion.y(condicionLista);
    }
    QString buscado = TextoDelSujeto(), elegido;
    ModGlobal::SubConsultaLike(origen, buscado, elegido, mConsultaPorCodigo, condicion);
    // The text searched for is removed from the subject once the search returns. CmdConsultar
    // writes the chosen article in its place; when none was chosen the subject stays blank.
    FijaTextoDelSujeto(QString());
    return elegido;
}

void EstadoRecepcion::CmdConsultar()
{
    // Each step runs under a trap that ignores errors, so the later steps must cope with an
    // earlier one that failed. A lookup that throws before assigning elegido leaves it empty, and
    // the test before the write-back ends the method.
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("CmdConsultar"));
    QString tag = TextoConsultaTag;
    t.paso([&] {
        if (!mConsultarClientes)
            return;
        // The request for the customer list serves one call only. It redirects the subject to the
        // CUENTA box and drops the editor, so that the choice cannot land in a grid cell.
        mConsultarClientes = false;
        tag = QStringLiteral("VT_CLIENTES");
        Foco = QStringLiteral("CUENTA");
        TextoConsultaCaja = IndiceCampo(QStringLiteral("CUENTA"), txtfields);
        TextoConsultaEditor = nullptr;
        if (TextoConsultaCaja >= 0)
            TextoConsultaTag = txtfields[std::size_t(TextoConsultaCaja)].Tag;
    });
    if (tag.isEmpty())
        return;
    QString cuenta, elegido;
    t.paso([&] { cuenta = Texto(QStringLiteral("CUENTA")); });

    // Recipients are handled apart because the choice brings a branch as well as a code.
    // AsignarDatosDestinatario takes both, and the common write-back of a single text at the end
    // is skipped.
    if (esTag(tag, "MA_DESTINATARIOS")) {
        QString buscado, sucursal, r3, r4;
        // The recipients of the customer key the save stores them under.
        QString cliente = ToziJix2::CodigoFormateado(ClienteDestinatario(), 4);
        t.paso([&] {
            ModGlobal::SubConsultaLike(QStringLiteral("MA_DESTINATARIOS"), buscado, elegido, false,
                                       Condicion::Igual(QStringLiteral("CLIENTE"), Valor(cliente)), sucursal,
                                       r3, r4);
        });
        if (elegido.trimmed().isEmpty())
            return;
        t.paso([&] { AsignarDatosDestinatario(cliente, elegido, sucursal); });
        t.paso([&] { ConfirmaSujeto(); });
        return;
    }

    // Set by the branches that must end without writing anything back.
    bool detener = false;
    t.paso([&] {
        if (esTag(tag, "FECHA")) {
            elegido = m_ventana.ElegirFecha(TextoDelSujeto());
        } else if (esTag(tag, "NROPRCOSTO")) {
            elegido = ConsultaComprobanteRecepcion(
                QStringLiteral("PR"),
                Condicion(QStringLiteral("anticipo = 1 AND CUENTA = ?"), {Valor(cuenta)}));
        } else if (esTag(tag, "OT_E") || esTag(tag, "OT")) {
            // Position 13 of IDCOMPROBANTE is the letter, after 4 characters of branch and 8 of
            // number: in 000100000123E it is the E. An E reception sees only E orders of the
            // customer; any other letter sees the rest, limited to those dated up to the
            // reception's date.
            Condicion filtro;
            if (Texto(QStringLiteral("LETRA")).trimmed().compare(QLatin1String("E"), Qt::CaseInsensitive) ==
                0)
                filtro = Condicion(QStringLiteral("SUBSTRING(IDCOMPROBANTE, 13, 1) = 'E' AND CUENTA = ?"),
                                   {Valor(cuenta)});
            else {
                const QString texto = Texto(QStringLiteral("Fecha")).trimmed();
                // The box holds the form's own short date ("28/12/26") or one typed day first.
                const std::optional<QDateTime> fecha = Regional::leerFecha(texto);
                // The date is bound as a date when the text can be read as one, and otherwise as
                // the text itself.
                filtro = Condicion(
                    QStringLiteral("SUBSTRING(IDCOMPROBANTE, 13, 1) <> 'E' AND CUENTA = ? AND FECHA <= ?"),
                    {Valor(cuenta), fecha ? Valor(fecha->date()) : Valor(texto)});
            }
            elegido = ConsultaComprobanteRecepcion(QStringLiteral("OT"), filtro);
        } else if (esTag(tag, "REC")) {
            elegido = ConsultaComprobanteRecepcion(QStringLiteral("REC"), filtroRecepciones(cuenta));
        } else if (esTag(tag, "V_MA_MANTENIMIENTOS")) {
            // The equipment of the reception's customer.
            elegido = buscarEnLista(Documento::SqlEquiposDeCuenta(), QStringLiteral("Codigo"), QString(),
                                    false, {Valor(cuenta.trimmed())});
        } else if (esTag(tag, "V_TA_CPRA_VTA")) {
            // A sales condition is offered when it has no restriction or when its HABILITADOPARA
            // contains a V: CV would be listed, C would not.
            elegido = buscarEnLista(QStringLiteral("V_TA_CPRA_VTA"), QStringLiteral("IDCOND_CPRA_VTA"),
                                    QStringLiteral(" (HABILITADOPARA IS NULL OR HABILITADOPARA = '' OR "
                                                   "HABILITADOPARA LIKE '%V%') "));
        } else if (esTag(tag, "COMPROBANTES")) {
            // Nothing is looked up for this Tag: the subject keeps its text and is not confirmed.
            detener = true;
        } else if (esTag(tag, "VT_CLIENTES")) {
            // The setting chooses between two search windows for the same customers. Both leave
            // the code in elegido, so the write-back below does not depend on which one ran.
            if (ModGlobal::Cfg(QStringLiteral("UsaConsultaLIKE"))
                    .trimmed()
                    .compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0) {
                QString buscado = TextoDelSujeto();
                ModGlobal::SubConsultaLike(QStringLiteral("VT_CLIENTES"), buscado, elegido, 0, false,
                                           QString());
            } else
                elegido =
                    buscarEnLista(QStringLiteral("VT_CLIENTES"), QStringLiteral("CODIGO"), QString(), true);
        } else if (esTag(tag, "ma_cuentassuc")) {
            // The branches listed are those of the customer now in CUENTA, leaving out the ones
            // marked as dropped.
            elegido = buscarEnLista(QStringLiteral("SELECT SUCURSAL, RAZON_SOCIAL, contacto, localidad FROM "
                                                   "MA_CUENTASSUC WHERE CODIGO = ? AND DADA_DE_BAJA = 0"),
                                    QStringLiteral("sucursal"), QString(), false, {Valor(cuenta)});
        } else if (esTag(tag, "V_MA_ARTICULOS")) {
            elegido = BuscaArticulo();
            detener = elegido.trimmed().isEmpty();
        } else if (esTag(tag, "V_MA_ARTICULOSESP")) {
            const QString lista = Texto(QStringLiteral("IdLista")).trimmed();
            // Without a price list there is nothing to choose from: no window opens and elegido
            // stays empty.
            if (!lista.isEmpty())
                elegido = buscarEnLista(
                    QStringLiteral(
                        "SELECT V_MA_Precios.IDARTICULO, V_MA_ARTICULOS.DESCRIPCION FROM V_MA_Precios "
                        "INNER JOIN V_MA_ARTICULOS ON V_MA_Precios.IdArticulo = "
                        "V_MA_ARTICULOS.IdArticulo WHERE V_MA_Precios.IDLISTA = ?"),
                    QStringLiteral("IDARTICULO"), QString(), false,
                    {Valor(ToziJix2::CodigoFormateado(lista, AnchoCodigoConsulta))});
        } else if (esTag(tag, "V_TA_TAREAS")) {
            // The task code is selected with five blanks added, which the trim in the write-back
            // takes off again.
            elegido = buscarEnLista(
                QStringLiteral("SELECT IDTAREA || '     ' AS IDTAREA, SUBSTRING(DESCRIPCION, 1, "
                               "55) AS DESCRIPCION FROM V_TA_TAREAS V_TA_TAREAS"),
                QStringLiteral("IDTAREA"));
        } else if (esTag(tag, "V_MA_PRECIOS") || esTag(tag, "V_MA_PRECIOSCAB")) {
            // The same view holds one row for each article of a list, as the special article
            // lookup above shows, so DISTINCT is needed to offer each list once.
            elegido = buscarEnLista(
                QStringLiteral("SELECT DISTINCT IDLISTA, NOMBRE FROM V_MA_PRECIOS WHERE TIPOLISTA = 'V'"),
                QStringLiteral("IDLISTA"));
        } else if (esTag(tag, "ma_cuentas/soloimputables")) {
            detener = true;
        } else if (esTag(tag, "V_TA_VENDEDORES")) {
            elegido = buscarEnLista(QStringLiteral("select IdVendedor, Nombre from v_ta_vendedores"),
                                    QStringLiteral("IdVendedor"));
        } else {
            // The Tag is the form's own (a box's design value or a column's), never typed.
            QString tabla = tag, descripcion, clave, otra;
            // A Tag without a branch of its own is taken as the name of the table to consult, and
            // the key of the chosen row comes back in clave.
            Def_QConsulta::ConsultaTabla(tabla, descripcion, clave, otra, true, QString());
            elegido = clave;
        }
    });
    // The special article lookup leaves the article Tag on its subject, chosen or not.
    if (esTag(tag, "V_MA_ARTICULOSESP")) {
        // A step of its own, after the lookup, so the Tag is changed back even when the lookup
        // failed. The next lookup on this subject is then the ordinary article one.
        t.paso([&] { FijaTagDelSujeto(QStringLiteral("V_MA_ARTICULOS")); });
        detener = detener || elegido.trimmed().isEmpty();
    }
    if (detener || elegido.trimmed().isEmpty())
        return;
    // A date is written exactly as the picker returned it; any other value loses its surrounding
    // blanks. This must come before ConfirmaSujeto, which validates the text it finds in the
    // subject.
    t.paso([&] { FijaTextoDelSujeto(esTag(tag, "FECHA") ? elegido : elegido.trimmed()); });
    t.paso([&] { ConfirmaSujeto(); });
}

// Separate from CmdConsultar because it has no subject: the answer goes straight to the associated
// document field without validation, and an empty answer leaves that field blank.
void EstadoRecepcion::CmdConsultar2()
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("CmdConsultar2"));
    QString cuenta, elegido;
    t.paso([&] { cuenta = Texto(QStringLiteral("CUENTA")); });
    t.paso([&] { elegido = ConsultaComprobanteRecepcion(QStringLiteral("REC"), filtroRecepciones(cuenta)); });
    t.paso([&] { Texto(QStringLiteral("NROCOMPROBANTEASOCIADO")) = elegido; });
}

void EstadoRecepcion::Muestra_Cargos_Reales(bool DesdeCuenta)
{
    const bool ignorarSiCero = ModGlobal::Cfg(QStringLiteral("IgnorarCrealesSiCero"))
                                   .trimmed()
                                   .compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
    const QString cuenta = Texto(QStringLiteral("CUENTA")).trimmed();
    // The total is compared below with a default Moneda, that is zero, so a negative balance is
    // still shown.
    const Moneda total = mCmnCptes().ImporteCargosReales(cuenta);
    // A zero total is not shown when the setting says so, nor when the customer was just accepted
    // (that showing is for an account that owes charges); the toolbar's button asks for it.
    if (total == Moneda() && (ignorarSiCero || DesdeCuenta))
        return;
    Dialogos::MsgBox(QStringLiteral("Cargos reales pendientes de la cuenta ") + cuenta +
                         QStringLiteral(": $ ") + ModGlobal::FmtMoneda(Valor(total), 0, true),
                     vbInformation, QStringLiteral("Control de Cargos Reales"));
}

// Only button 2 acts here. While a reception is being modified it explains that the charges are
// shown on saving, and does not query them.
void EstadoRecepcion::TbarIMP_ButtonClick(int Index)
{
    if (Index != 2)
        return;
    if (mModificacion) {
        Dialogos::MsgBox(QStringLiteral("Los cargos reales podrá visualizarlos unicamente al grabar las "
                                        "modificaciones realizadas..."),
                         vbOKOnly);
        return;
    }
    // False marks a request by the operator, so a zero total is also shown unless
    // IgnorarCrealesSiCero is SI.
    Muestra_Cargos_Reales(false);
}

} // namespace Recepcion
