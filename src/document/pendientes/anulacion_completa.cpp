// AnulacionCompleta: the deletion of an annulled document and of what hangs from it.
#include "document/pendientes/anulacion_completa.h"

#include "db/db_dll.h"
#include "document/pendientes/tbrcargacpte.h"
#include "platform/textos.h"
#include "platform/valor.h"
#include "util/soporte.h"

namespace {

// A Null column comes back as empty text here, so a key part read from a link row is bound as ""
// and never as Null, which no "= ?" condition would match.
QString campoAnulacion(ADODB::Recordset &rs, const char *campo)
{
    return rs.Fields(QString::fromLatin1(campo)).Value().textoNoNulo();
}

// One delete or update of a table by the document's key in the given columns.
ADODB::Sentencia porClave(const QString &inicio, const QStringList &columnas, const QList<Valor> &valores)
{
    // The placeholders follow the order of columnas, so valores must hold one value per column in
    // that same order. ColumnasCpte, for instance, yields " WHERE TC = ? AND SUCURSAL = ? AND
    // NUMERO = ? AND LETRA = ?".
    QStringList condiciones;
    for (const QString &c : columnas)
        condiciones << c + QStringLiteral(" = ?");
    return {inicio + QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND ")), valores};
}

const QStringList ColumnasCpte = {QStringLiteral("TC"), QStringLiteral("SUCURSAL"), QStringLiteral("NUMERO"),
                                  QStringLiteral("LETRA")};
// Same order as ColumnasCpte, so one list of key values serves both sides of a link.
const QStringList ColumnasOrigen = {QStringLiteral("TCO_ORIGEN"), QStringLiteral("SUCURSAL_ORIGEN"),
                                    QStringLiteral("NUMERO_ORIGEN"), QStringLiteral("LETRA_ORIGEN")};
// Keys for the tables that store the identifier joined in one column instead of in three parts.
const QStringList ColumnasLineas = {QStringLiteral("TC"), QStringLiteral("IDCOMPROBANTE"),
                                    QStringLiteral("IDCOMPLEMENTO")};

} // namespace

AnulacionCompleta::AnulacionCompleta(AnfitrionCargaCpte &anfitrion) : m_anfitrion(anfitrion)
{
}

ADODB::Guion AnulacionCompleta::Sentencias(const QString &TC, const QString &Sucursal, const QString &Numero,
                                           const QString &Letra)
{
    // The stored form of the type is bound in the statements and also decides the branches on
    // "NC", "FC" and "ND" further down.
    const QString tc = ToziJix2::CodigoTipoComprobante(TC.trimmed());
    // Branch, number and letter joined: "0001", "00000010" and "B" give "000100000010B". The parts
    // are taken as passed, without trimming or padding.
    const QString K = Sucursal + Numero + Letra;
    const QList<Valor> clave = {Valor(tc), Valor(Sucursal), Valor(Numero), Valor(Letra)};
    // The applied type comes from the form, not from the tables, so the form must still show the
    // document being deleted.
    const QString aplicado = m_anfitrion.LblTC().trimmed();
    ADODB::Guion g;

    // The cash receipts that paid the document: their entry rows and every link of theirs.
    ADODB::Recordset rs;
    // This read happens while the script is being built, before any delete runs. The links must
    // still exist at this point, because they are the way to the receipts.
    QString sql =
        QStringLiteral("SELECT TC, SUCURSAL, NUMERO, LETRA FROM MV_APLICACION WHERE TCO_ORIGEN = ? AND "
                       "SUCURSAL_ORIGEN = ? AND NUMERO_ORIGEN = ? AND LETRA_ORIGEN = ? ORDER BY ID");
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, clave);
    for (; rs.State() == ADODB::adStateOpen && !rs.Eof(); rs.MoveNext()) {
        // Links from other types are passed over here; the delete by source columns below removes
        // those links but leaves the entries of those documents alone.
        if (!Textos::igualRecortado(campoAnulacion(rs, "TC"), "CBCT"))
            continue;
        const QList<Valor> recibo = {Valor(QStringLiteral("CBCT")), Valor(campoAnulacion(rs, "SUCURSAL")),
                                     Valor(campoAnulacion(rs, "NUMERO")), Valor(campoAnulacion(rs, "LETRA"))};
        // Both deletes use the receipt's own key, so its links to other documents go too. A
        // receipt linked twice adds the same pair twice, and the second pair finds no rows.
        g << porClave(QStringLiteral("DELETE FROM MV_ASIENTOS"), ColumnasCpte, recibo);
        g << porClave(QStringLiteral("DELETE FROM MV_APLICACION"), ColumnasCpte, recibo);
    }
    gDB_Dll().CierraRecordset(rs);

    // The delivery note or order note it applied is open again.
    if (Textos::igualRecortado(aplicado, "NP") || Textos::igualRecortado(aplicado, "RM")) {
        const QString ap =
            (m_anfitrion.Campo(QStringLiteral("AP_SUCURSAL")) +
             m_anfitrion.Campo(QStringLiteral("AP_NUMERO")) + m_anfitrion.Campo(QStringLiteral("AP_LETRA")))
                .trimmed();
        // The applied document is found by its joined identifier, built from the form's three AP_
        // fields. If those are blank the update simply matches an empty identifier.
        g << ADODB::Sentencia{QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 0, FECHAFINALIZACION = NULL "
                                             "WHERE TC = ? AND IDCOMPROBANTE = ?"),
                              {Valor(ToziJix2::CodigoTipoComprobante(aplicado).toUpper()), Valor(ap)}};
    }

    // The document itself.
    const QList<Valor> lineas = {Valor(tc), Valor(K), Valor(0)};
    // The complement is bound as 0, so rows of the same identifier with another complement are not
    // touched.
    for (const char *tabla : {"V_MV_STOCK", "V_MV_CPTEINSUMOS", "V_MV_CPTETAREAS"})
        g << porClave(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabla), ColumnasLineas, lineas);
    // The extra column limits the delete to notes of type "OC".
    g << porClave(QStringLiteral("DELETE FROM V_MV_CPTE_OBSERV"),
                  ColumnasLineas + QStringList{QStringLiteral("TIPO_OBS")},
                  lineas + QList<Valor>{Valor(QStringLiteral("OC"))});
    g << porClave(QStringLiteral("DELETE FROM V_MV_CPTE"), ColumnasLineas, lineas);
    // A link can name the document on either side. This delete covers the rows where it is the
    // source, the next one those where it is the applying document.
    g << porClave(QStringLiteral("DELETE FROM MV_APLICACION"), ColumnasOrigen, clave);
    g << porClave(QStringLiteral("DELETE FROM MV_APLICACION"), ColumnasCpte, clave);
    g << porClave(QStringLiteral("DELETE FROM MV_ASIENTOS"), ColumnasCpte, clave);
    g << porClave(QStringLiteral("DELETE FROM V_MV_CTROL_CPTE"), ColumnasCpte, clave);
    // Reservations are matched by type and identifier alone, without a complement.
    g << porClave(QStringLiteral("DELETE FROM V_MV_RESERVAS"),
                  {QStringLiteral("TC"), QStringLiteral("IDCOMPROBANTE")}, {Valor(tc), Valor(K)});

    // What it had taken.
    if (Textos::igualRecortado(tc, "NC"))
        g << ADODB::Sentencia{QStringLiteral("UPDATE V_MV_BONOS_DETALLE SET IDNC = NULL WHERE IDNC = ?"),
                              {Valor(K)}};
    if (Textos::igualRecortado(tc, "FC"))
        g << ADODB::Sentencia{QStringLiteral("UPDATE V_MV_MUTUALES SET FACTURA = NULL WHERE FACTURA = ?"),
                              {Valor(K)}};
    // Both conditions are needed: a debit note that applied something else leaves the supplier
    // entries as they are.
    if (Textos::igualRecortado(tc, "ND") && Textos::igualRecortado(aplicado, "NCPE")) {
        const QString ps = m_anfitrion.Campo(QStringLiteral("AP_SUCURSAL"));
        const QString pn = m_anfitrion.Campo(QStringLiteral("AP_NUMERO"));
        const QString pl = m_anfitrion.Campo(QStringLiteral("AP_LETRA"));
        g << porClave(QStringLiteral("UPDATE MV_ASIENTOS SET CONCILIADO = 0"), ColumnasCpte,
                      {Valor(QStringLiteral("NCPE")), Valor(ps), Valor(pn), Valor(pl)});
        // The generated entries carry their origin as one joined text, hence the three AP_ parts
        // run together, whereas the update above compares them column by column.
        g << ADODB::Sentencia{
            QStringLiteral("DELETE FROM MV_ASIENTOS WHERE TC_ORIGEN = 'NCPE' AND CPTE_ORIGEN = ?"),
            {Valor(ps + pn + pl)}};
    }
    return g;
}

void AnulacionCompleta::Ejecutar(const QString &TC, const QString &Sucursal, const QString &Numero,
                                 const QString &Letra, QString &Texto)
{
    // The script is complete before anything runs, and Texto is filled before Execute, so the
    // caller still has the text for its log when a statement raises an error.
    const ADODB::Guion g = Sentencias(TC, Sucursal, Numero, Letra);
    Texto = TextoGuion(g);
    gDB_Dll().gCnn().Execute(g);
}

QString AnulacionCompleta::TextoGuion(const ADODB::Guion &guion)
{
    // The statement keeps its question marks and the values follow after " -- ", in placeholder
    // order. Each line ends in a carriage return alone.
    QString texto;
    for (const ADODB::Sentencia &s : guion) {
        QStringList valores;
        for (const Valor &v : s.valores)
            valores << DB_Dll::SQLValue(v);
        texto += s.texto + QStringLiteral(" -- ") + valores.join(QStringLiteral(", ")) + u'\r';
    }
    return texto;
}
