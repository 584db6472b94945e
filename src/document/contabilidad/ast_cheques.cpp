// Module ast: cheques in the portfolio, cheques drawn by the company, the enabled cheque books, and
// the bank account of a bank code and back.

#include "document/numeracion/ast_valores.h"

#include "db/db_dll.h"
#include "platform/tozijix2.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"

namespace {

const QString TituloAtencion = QStringLiteral("Atencion!");
const QString Crlf = QStringLiteral("\r\n");

QString ajuste(const QString &clave)
{
    return ModGlobal::Cfg(clave, nullptr, QStringLiteral("DATOS"));
}

// A bank code in its stored form.
QString codigoBanco(const QString &codigo)
{
    return ToziJix2::CodigoFormateado(codigo, ToziJix2::AnchoCodigo);
}

// A null column reads as empty text.
QString textoColumna(ADODB::Recordset &rs, const char *columna)
{
    return rs.Fields(QString::fromLatin1(columna)).Value().textoNoNulo();
}

// A null or empty column counts as 0. In ValidaNumeroChequera a book without Numero_Hasta
// therefore accepts no positive number.
double numeroColumna(ADODB::Recordset &rs, const char *columna)
{
    const Valor &v = rs.Fields(QString::fromLatin1(columna)).Value();
    return v.esNull() || v.esEmpty() ? 0.0 : v.CDbl();
}

// Opens the query with its values bound; whether it returned a row.
bool abrir(QString sql, ADODB::Recordset &rs, const QList<Valor> &valores)
{
    // The recordset stays with the caller, who closes it whether or not a row came back.
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, valores);
    return rs.State() == ADODB::adStateOpen && !rs.Eof();
}

// The cheque books that name the account as their bank account or deferred bank account.
bool librosDeLaCuenta(const QString &cuenta, ADODB::Recordset &rs)
{
    // Takes the account twice because each of the two columns has its own placeholder. The order
    // matters to ObtieneIdBanco, which uses the first row.
    return abrir(QStringLiteral("SELECT * FROM V_TA_CTRL_CHEQUERAS with(nolock) WHERE CuentaBanco = ? OR "
                                "CuentaBancoDiferido = ? ORDER BY Serie, Numero_Desde"),
                 rs, {Valor(cuenta), Valor(cuenta)});
}

// The width of the bank number at the end of a bank account under the title: the digit count of the
// level that follows the one whose end position is the title's length. A title that ends no level:
// the message, 0, and *encaja false.
int anchoNumeroBanco(const QString &titulo, bool *encaja)
{
    // Both loads must come before the table below, which copies the digit counts and positions
    // when it is built.
    ast::CargaDigitosPlanCuentas();
    ast::CargaPosicionesPlanCuentas();
    const qsizetype largo = titulo.size();
    const struct {
        std::int16_t fin, siguiente;
    } niveles[] = {
        {ast::gPosCapitulo, ast::gDigitosSubCapitulo}, {ast::gPosSubCapitulo, ast::gDigitosRubro},
        {ast::gPosRubro, ast::gDigitosSubRubro},       {ast::gPosSubRubro, ast::gDigitosCuenta},
        {ast::gPosCuenta, ast::gDigitosSubCuenta},
    };
    // From the top level down, the first match wins. If gPosRubro is 4 and gDigitosSubRubro is 2,
    // a title of 4 characters gives 2.
    for (const auto &n : niveles) {
        if (largo == n.fin) {
            *encaja = true;
            return n.siguiente;
        }
    }
    *encaja = false;
    Dialogos::MsgBox(
        QStringLiteral("Incoherencia en la configuracion del Total de Digitos del Plan de Cuentas!, "
                       "detectado al intentar asignar la cuenta Banco"),
        vbOKOnly + vbCritical, QStringLiteral("Atencion"));
    return 0;
}

} // namespace

namespace ast {

// On true, Rs is left open on the chosen cheque for the caller to read and close. Importe only
// helps to choose among several cheques with the same bank and number; zero or less takes the
// first. True does not mean that the amount matched.
bool ExisteChequeEnCartera(const QString &IdBanco, const QString &NroCheque, ADODB::Recordset &Rs,
                           Moneda Importe)
{
    if (!abrir(QStringLiteral(
                   "SELECT * FROM V_ChequesEnCartera WHERE IdBanco = ? AND NroComprobanteBancario = ?"),
               Rs, {Valor(codigoBanco(IdBanco)), Valor(NroCheque.trimmed())}))
        return false;
    if (Importe > Moneda() && Rs.RecordCount() > 1) {
        // With rows of 100 and 250, an Importe of 250 stops on the second; 300 runs to the end and
        // goes back to the first. Null amounts are stepped over before the conversion.
        for (; !Rs.Eof(); Rs.MoveNext()) {
            const Valor &v = Rs.Fields(QStringLiteral("Importe")).Value();
            if (!v.esNull() && v.CCur() == Importe)
                break;
        }
        if (Rs.Eof())
            Rs.MoveFirst();
    }
    return true;
}

// A text shorter than the bank number's width is taken for a bank code already and returned
// untouched. Other texts are looked up as accounts in the cheque books, and come back unchanged
// when no book names them. When the title fits no level the width is 0, so nothing is shorter and
// the lookup is made.
QString ObtieneIdBanco(const Valor &Codigo)
{
    const QString codigo = Codigo.textoNoNulo();
    bool encaja = false;
    const int ancho = anchoNumeroBanco(ajuste(QStringLiteral("TituloBancos")), &encaja);
    if (codigo.trimmed().size() < ancho)
        return codigo;
    ADODB::Recordset rs;
    QString banco = codigo;
    if (librosDeLaCuenta(codigo, rs))
        banco = textoColumna(rs, "IdBanco");
    gDB_Dll().CierraRecordset(rs);
    return banco;
}

// Works in two ways. To verify, or when Codigo is longer than the title, Codigo is taken as an
// account: it is returned if a cheque book names it in either of its account columns, otherwise
// the result is empty. If not, it is a bank code, and the account comes from the bank's first
// cheque book or is built from the title.
QString ObtieneCuentaBanco(const QString &Codigo, bool Diferido, bool SoloVerifica)
{
    QString titulo = ajuste(QStringLiteral("TituloBancos"));
    ADODB::Recordset rs;
    if (SoloVerifica || Codigo.trimmed().size() > titulo.trimmed().size()) {
        const bool existe = librosDeLaCuenta(Codigo, rs);
        gDB_Dll().CierraRecordset(rs);
        return existe ? Codigo : QString();
    }
    // Replaced only after the length test above, which is made against the ordinary title in both
    // cases.
    if (Diferido)
        titulo = ajuste(QStringLiteral("TITULOBANCOSDIFERIDO"));
    bool encaja = false;
    // Runs before the query, so a title that fits no level shows its message even when a cheque
    // book then supplies the account.
    const int ancho = anchoNumeroBanco(titulo, &encaja);
    // Zeros on the left up to the width: with a width of 3, "7" becomes "007", and under the title
    // "11105" the account is "11105007". A code that is not numeric is used as it stands.
    const QString numeroBanco =
        Valor(Codigo).esNumerico() ? (QString(ancho, u'0') + Codigo.trimmed()).right(ancho) : Codigo;
    QString cuenta;
    // A cheque book's row decides, even if its account column is empty. The built account is used
    // only without a row, and only when the title fitted a level; otherwise the result is empty.
    if (abrir(
            QStringLiteral("SELECT * FROM V_TA_CTRL_CHEQUERAS with(nolock) WHERE IdBanco = ? ORDER BY Serie, "
                           "Numero_Desde"),
            rs, {Valor(codigoBanco(Codigo))}))
        cuenta = textoColumna(rs, Diferido ? "CuentaBancoDiferido" : "CuentaBanco");
    else if (encaja)
        cuenta = titulo + numeroBanco;
    gDB_Dll().CierraRecordset(rs);
    return cuenta;
}

// Searches by the account, trimmed but not brought to the bank code's form as
// ExisteChequeEnCartera does with its bank.
bool ExisteChequeFirmado(const QString &Cuenta, const QString &NroCheque)
{
    ADODB::Recordset rs;
    const bool existe =
        abrir(QStringLiteral("SELECT * FROM V_ChequesFirmados with(nolock) WHERE CUENTA = ? AND "
                             "NroComprobanteBancario = ?"),
              rs, {Valor(Cuenta.trimmed()), Valor(NroCheque.trimmed())});
    gDB_Dll().CierraRecordset(rs);
    return existe;
}

// True only when a cheque book of this bank and series covers the number. MuestraMensaje governs
// just the message for a known series with the number out of range; the two messages for a series
// without books appear regardless.
bool ValidaNumeroChequera(const QString &IdBanco, const QString &Serie, double Numero, bool MuestraMensaje)
{
    const QString banco = codigoBanco(IdBanco.trimmed());
    ADODB::Recordset rs;
    DB_Dll &db = gDB_Dll();
    if (abrir(QStringLiteral("SELECT * FROM V_TA_CTRL_CHEQUERAS with(nolock) WHERE IdBanco = ? AND Serie = ? "
                             "ORDER BY Serie, Numero_Desde"),
              rs, {Valor(banco), Valor(Serie.trimmed())})) {
        QString desde, hasta;
        for (; !rs.Eof(); rs.MoveNext()) {
            // Both ends belong to the range: a book from 1 to 100 accepts 1 and 100.
            if (numeroColumna(rs, "Numero_Desde") <= Numero && Numero <= numeroColumna(rs, "Numero_Hasta")) {
                db.CierraRecordset(rs);
                return true;
            }
            // Overwritten by each book, so the message names the last range only. With books 1 to
            // 100 and 201 to 300, number 150 is refused showing 201 to 300.
            desde = textoColumna(rs, "Numero_Desde");
            hasta = textoColumna(rs, "Numero_Hasta");
        }
        db.CierraRecordset(rs);
        if (MuestraMensaje)
            Dialogos::MsgBox(QStringLiteral("Rangos Habilitados: ") + Crlf + QStringLiteral("Serie: ") +
                                 Serie + QStringLiteral(" Desde: ") + desde + QStringLiteral(" Hasta: ") +
                                 hasta,
                             vbOKOnly + vbInformation, TituloAtencion);
        return false;
    }
    // No book has that series, so the bank's books of other series are sought to tell the operator
    // what is enabled.
    if (!abrir(
            QStringLiteral("SELECT * FROM V_TA_CTRL_CHEQUERAS with(nolock) WHERE IdBanco = ? ORDER BY Serie, "
                           "Numero_Desde"),
            rs, {Valor(banco)})) {
        db.CierraRecordset(rs);
        Dialogos::MsgBox(QStringLiteral("No hay Chequeras Habilitadas "), vbOKOnly + vbInformation,
                         TituloAtencion);
        return false;
    }
    QString lineas;
    // Each book is put in front of the earlier ones, so the message lists them in reverse: series
    // B above series A.
    for (; !rs.Eof(); rs.MoveNext())
        lineas = QStringLiteral("Serie: ") + textoColumna(rs, "Serie") + QStringLiteral(" Desde: ") +
                 textoColumna(rs, "Numero_Desde") + QStringLiteral(" Hasta: ") +
                 textoColumna(rs, "Numero_Hasta") + Crlf + lineas;
    db.CierraRecordset(rs);
    Dialogos::MsgBox(QStringLiteral("Chequeras Habilitadas:") + Crlf + lineas, vbOKOnly + vbInformation,
                     TituloAtencion);
    return false;
}

} // namespace ast
