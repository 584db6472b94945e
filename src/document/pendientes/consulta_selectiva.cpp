// The consolidated pick of pending documents: the list, the copies, the applied-documents lines,
// the locks and the first document's header.

#include "document/pendientes/consulta_selectiva.h"

#include "db/db_dll.h"
#include "document/grilla/area_lineas.h"
#include "document/grilla/columnas_grilla.h"
#include "document/pendientes/carga_pendiente.h"
#include "document/pendientes/copia_comprobante.h"
#include "lookup/lib_clscons3.h"
#include "platform/ado/ado.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"

namespace {

// A full applied-documents line: 40 identifiers of 13 characters and their separators.
constexpr int LargoLineaSelectiva = 550;

// Builds one new document out of several stored ones of the same type. The identifiers ticked in
// the list drive the rest: the grids are laid out once, m_copia adds each document to them in
// turn, and then the marker, the key fields and the applied lines are written. The order matters,
// because the applied lines must follow the copied concepts and the locks are lifted only once the
// lines are in. The header is read last, by the key of the first pick. With nothing ticked the
// grids and the header stay as they are, yet save is still enabled.
bool tipoSelectivo(const QString &tc, const char *codigo)
{
    return tc.trimmed().compare(QLatin1String(codigo), Qt::CaseInsensitive) == 0;
}

} // namespace

ConsultaSelectiva::ConsultaSelectiva(AnfitrionCargaPendiente &forma, CopiaComprobante &copia)
    : m_forma(forma), m_copia(copia)
{
}

ADODB::Sentencia ConsultaSelectiva::SentenciaLista(const Condicion &Filtro, const QString &TC)
{
    // Work orders come from their own view, with no FINALIZADA test; the other types are narrowed
    // to FINALIZADA = 0 here. Both texts end inside a WHERE clause, so that a further condition
    // can be joined with "and".
    const ADODB::Sentencia base =
        tipoSelectivo(TC, "OT")
            ? ADODB::Sentencia{QStringLiteral(" SELECT FECHA,IDCOMPROBANTE, NOMBRE, Importe FROM "
                                              "V_OT_Pendientes WHERE TC = ?  "),
                               {Condicion::Ligado(Valor(TC))}}
            : ADODB::Sentencia{
                  QStringLiteral(" SELECT FECHA,IDCOMPROBANTE, NOMBRE, Importe FROM V_MV_CPTE WHERE TC = "
                                 "? AND FINALIZADA = 0 "),
                  {Condicion::Ligado(Valor(TC))}};
    // The filter goes after the type's condition, which keeps the values in the order of their "?"
    // marks. The ORDER BY has to wait until the filter is in, or the statement would not be valid.
    ADODB::Sentencia s = Filtro.anexada(base, QStringLiteral(" and "));
    s.texto += QStringLiteral(" ORDER BY FECHA, IDCOMPROBANTE");
    return s;
}

void ConsultaSelectiva::EscribeLineasAplicadas(GrillaFlex &MSFlexGrid3, const QStringList &Ids,
                                               const QString &Marca)
{
    const auto escribe = [&](const QString &texto) {
        if (!MSFlexGrid3.TextMatrix(MSFlexGrid3.Rows() - 1, ColOtroConcepto::Detalle).isEmpty())
            MSFlexGrid3.setRows(MSFlexGrid3.Rows() + 1);
        const int fila = MSFlexGrid3.Rows() - 1;
        MSFlexGrid3.setTextMatrix(fila, ColOtroConcepto::Detalle, texto);
        MSFlexGrid3.setTextMatrix(fila, ColOtroConcepto::ImporteSinIVA, QStringLiteral("0"));
        MSFlexGrid3.setTextMatrix(fila, ColOtroConcepto::Importe, QStringLiteral("0"));
        MSFlexGrid3.setTextMatrix(fila, ColOtroConcepto::Clase, Marca);
    };
    QString texto;
    for (const QString &id : Ids) {
        if (!texto.isEmpty())
            texto += u',';
        texto += id;
        // The length is tested after a whole identifier is added, so none is split. With 13
        // characters each, 39 identifiers take 545 characters and 40 take 559, so a line closes at
        // the fortieth; 50 picks give lines of 40 and 10.
        if (texto.size() >= LargoLineaSelectiva) {
            escribe(texto);
            texto.clear();
        }
    }
    // Writes the remainder; when the last identifier closed a line exactly, the text is empty and
    // no blank line is added.
    if (!texto.isEmpty())
        escribe(texto);
}

void ConsultaSelectiva::ConsultaSelectivaCptes(const Condicion &Filtro, const QString &TC)
{
    // 1. A customer first.
    if (m_forma.Campo(QStringLiteral("CUENTA")).trimmed().isEmpty()) {
        // This return also skips the last step, so the save command keeps the state it had.
        Dialogos::MsgBox(QStringLiteral("Debe informar un Cliente para la consulta de ") + TC +
                             QStringLiteral(" Selectiva!!!"),
                         vbInformation, QStringLiteral("Aviso al Usuario"));
        return;
    }

    // 2-4. The list of the pending documents, with check boxes.
    Lib_ClsCons3 &consulta = gLib_ClsCons3();
    consulta.Checks = true;
    consulta.CampoDevuelto = QStringLiteral("IdComprobante");
    RefColeccion ninguna;
    QString busqueda, condicion;
    const ADODB::Sentencia lista = SentenciaLista(Filtro, TC);
    // The list's text holds "?" marks, so its values must be in place before ConsultaSearch runs
    // it.
    consulta.Parametros = lista.valores;
    consulta.ConsultaSearch(lista.texto, ninguna, QString(), busqueda, condicion);
    QStringList ids;
    if (consulta.Valores)
        for (const Valor &v : std::as_const(*consulta.Valores))
            ids << v.textoNoNulo().trimmed();

    // Stays empty when nothing is picked, which is what skips the header step further down.
    QString clave;
    if (!ids.isEmpty()) {
        // 6. Locked lines in freshly laid-out grids.
        AreaLineas &area = m_forma.Lineas();
        area.mLineasBloqueadas = true;
        area.mDetalleBloqueado = true;
        // Done once, before the loop; laying the grids out again for each document would discard
        // the ones already copied.
        m_forma.IniciaGrillas(m_forma.FNTC());

        // 7. Each picked document after the ones before it.
        const bool comodato = m_forma.Banderas().mDevolucionEnComodato;
        for (const QString &id : std::as_const(ids)) {
            // A fresh set of arguments for each document: the copy can overwrite IdRepartoRM with
            // the value of the header it read, and reusing the set would carry that into the next
            // document in place of -98 or 0.
            ArgumentosPresupuesto a;
            a.TC = TC;
            a.SucNroLetra = id;
            // The copy requires a whole number here and raises an error for any other text.
            a.IdComplemento = QStringLiteral("0");
            a.MSFlexGrid1 = &area.MSFlexGrid1;
            a.MSFlexGrid2 = &area.MSFlexGrid2;
            a.MSFlexGrid3 = &area.MSFlexGrid3;
            // This also turns on the merge: 3 and 2 units of the same article and unit from two
            // documents become one row of 5, whose source stays the first document.
            a.CompletarLinea = true;
            a.Compras = false;
            // The value -98 makes the copy reverse the article quantities, so a stored 5 with
            // nothing applied goes in as -5.
            a.IdRepartoRM = comodato ? -98 : 0;
            a.ConvertirMoneda = false;
            m_copia.AsignarDatosPresupuesto(a);
        }

        // 8-10. The marker, the first document's key and the applied-documents lines.
        const QString marca = TC + u'S';
        m_forma.FijaLblTC(marca);
        const QString &primero = ids.first();
        m_forma.FijaCampo(QStringLiteral("AP_SUCURSAL"), primero.mid(0, 4));
        m_forma.FijaCampo(QStringLiteral("AP_NUMERO"), primero.mid(4, 8));
        m_forma.FijaCampo(QStringLiteral("AP_LETRA"), primero.mid(12, 1));
        // The key is read back from the form's fields, so the header fetched below matches what
        // the form holds.
        clave = m_forma.Campo(QStringLiteral("AP_SUCURSAL")) + m_forma.Campo(QStringLiteral("AP_NUMERO")) +
                m_forma.Campo(QStringLiteral("AP_LETRA"));
        EscribeLineasAplicadas(area.MSFlexGrid3, ids, marca);

        // 11. Picked work orders and delivery notes may be changed when the setting says so.
        if (ModGlobal::Cfg(QStringLiteral("ModificaFaturaDeOT"))
                    .trimmed()
                    .compare(u"SI", Qt::CaseInsensitive) == 0 &&
            (tipoSelectivo(TC, "OT") || tipoSelectivo(TC, "RM"))) {
            // The locks come off only after every line is written, and for these two types alone;
            // any other type keeps them whatever the setting says.
            area.mLineasBloqueadas = false;
            area.mDetalleBloqueado = false;
        }
        m_forma.Sincroniza();
    }

    // 12. The first document's header into the form.
    if (!clave.isEmpty()) {
        ADODB::Recordset rs;
        QString sql =
            QStringLiteral("SELECT * FROM V_MV_CPTE WITH(NOLOCK) WHERE TC = ? AND IDCOMPROBANTE = ?");
        // The query takes the type as stored, without the "S" that the marker adds.
        gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(TC), Valor(clave)});
        if (rs.State() == ADODB::adStateOpen && !rs.Eof())
            m_forma.AsignaDatosEncabezadoCpte(rs);
    }

    // 13.
    m_forma.GrabarEnabled(true);
}
