// The person named in a reception's header as a row of the recipients table: the save's statement
// that stores it (a stored recipient of the same name and address keeps its code and branch, a new
// one draws the next code under the table's lock) and the reader that fills the header from a
// recipient chosen in the name box. Recipients are keyed by the last four characters of the
// trimmed customer account, in the table's four-character form; "*" holds those of every customer.
#include "reception/formulario/estado_recepcion.h"

#include "db/db_dll.h"
#include "db/fila_sql.h"
#include "document/cargador/modglobal_cuentas.h"
#include "platform/tozijix2.h"

namespace Recepcion {

namespace {

constexpr int AnchoClienteDestinatario = 4;
constexpr int AnchoCodigoDestinatario = 16;
constexpr int AnchoSucursalDestinatario = 6;

// The recipient's columns and the header boxes they come from, with the size each column holds.
struct ColumnaDestinatario {
    const char *columna;
    const char *caja;
    int largo;
};
constexpr ColumnaDestinatario ColumnasDestinatario[] = {
    {"Nombre", "NOMBRE", 50},
    {"Domicilio", "DOMICILIO", 100},
    {"CPostal", "CODIGOPOSTAL", 10},
    {"Localidad", "LOCALIDAD", 50},
    {"TELEFONO", "TELEFONO", 50},
    {"Provincia", "IDPROVINCIA", 4},
    {"CondIVA", "CONDICIONIVA", 4},
    {"TipoDocumento", "DOCUMENTOTIPO", 4},
    {"NroDocumento", "DOCUMENTONUMERO", 20},
};

// A box's text as the row stores it: without apostrophes, cut to its column; the word NULL (any
// case) as a database null.
Valor valorDestinatario(const QString &texto, int largo)
{
    const QString t = ToziJix2::CortaTexto(ToziJix2::QuitaCaracteres(texto, u'\''), largo);
    if (t.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
        return Valor::Null();
    return Valor(t.isNull() ? QStringLiteral("") : t);
}

} // namespace

QString EstadoRecepcion::ClienteDestinatario()
{
    return Texto(QStringLiteral("CUENTA")).trimmed().right(AnchoClienteDestinatario);
}

void EstadoRecepcion::ActualizaRemitente(ADODB::Guion &SentenciasGrabacion)
{
    DB_Dll &db = gDB_Dll();
    const QString cliente = ToziJix2::CodigoFormateado(ClienteDestinatario(), AnchoClienteDestinatario);

    // A stored recipient of the same name and address, whatever its customer.
    QString codigo, sucursal;
    bool encontrado = false;
    {
        auto rs = db.gCnn().Execute(
            QStringLiteral("SELECT TOP 1 CODIGO, SUCURSAL FROM MA_DESTINATARIOS WHERE NOMBRE = ? AND "
                           "DOMICILIO = ?"),
            {Valor(Texto(QStringLiteral("NOMBRE")).trimmed()),
             Valor(Texto(QStringLiteral("DOMICILIO")).trimmed())});
        if (rs && !rs->Eof()) {
            const Valor c = rs->Fields(0).Value(), s = rs->Fields(1).Value();
            if (c.esNull() || s.esNull())
                throw ErrorVB(94, QStringLiteral("El destinatario guardado no tiene código o sucursal"),
                              QStringLiteral("FrmMvRec"));
            codigo = c.textoNoNulo();
            sucursal = s.textoNoNulo();
            encontrado = true;
        }
    }
    if (!encontrado) {
        const double mayor =
            Valor::Val(ToziJix2::ValorNoNulo(db.BuscaMaximo(QStringLiteral("MA_DESTINATARIOS"),
                                                            QStringLiteral("CODIGO"), Valor(3)))
                           .textoNoNulo());
        codigo = ToziJix2::CodigoFormateado(QString::number(qint64(mayor) + 1), AnchoCodigoDestinatario);
        sucursal = QString();
    }

    FilaSql f;
    f.valor("Cliente", Valor(cliente));
    f.valor("Codigo", Valor(codigo));
    f.valor("Sucursal", Valor(sucursal.isNull() ? QStringLiteral("") : sucursal));
    for (const ColumnaDestinatario &c : ColumnasDestinatario)
        f.valor(c.columna, valorDestinatario(Texto(QString::fromLatin1(c.caja)), c.largo));

    ADODB::Recordset existe;
    const bool guardado = ModGlobal::ObtieneDestinatario(cliente, codigo, sucursal, existe);
    db.CierraRecordset(existe);
    if (guardado)
        SentenciasGrabacion << f.actualizacion(
            QStringLiteral("MA_DESTINATARIOS"), QStringLiteral("CLIENTE = ? AND CODIGO = ? AND SUCURSAL = ?"),
            {Valor(cliente), Valor(ToziJix2::CodigoFormateado(codigo, AnchoCodigoDestinatario)),
             Valor(ToziJix2::CodigoFormateado(sucursal, AnchoSucursalDestinatario))});
    else
        SentenciasGrabacion << f.insercion(QStringLiteral("MA_DESTINATARIOS"));
}

void EstadoRecepcion::AsignarDatosDestinatario(QString &CliD, QString &CodD, QString &SucD)
{
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    QString sql =
        QStringLiteral("SELECT * FROM MA_DESTINATARIOS WHERE CLIENTE = ? AND CODIGO = ? AND SUCURSAL = ?");
    db.AbrirRecordsetConParametros(sql, rs,
                                   {Valor(ToziJix2::CodigoFormateado(CliD, AnchoClienteDestinatario)),
                                    Valor(ToziJix2::CodigoFormateado(CodD, AnchoCodigoDestinatario)),
                                    Valor(ToziJix2::CodigoFormateado(SucD, AnchoSucursalDestinatario))});
    if (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
        for (const ColumnaDestinatario &c : ColumnasDestinatario)
            Texto(QString::fromLatin1(c.caja)) =
                ToziJix2::ValorNoNulo(rs.Fields(QString::fromLatin1(c.columna)).Value())
                    .textoNoNulo()
                    .trimmed();
    }
    db.CierraRecordset(rs);
}

} // namespace Recepcion
