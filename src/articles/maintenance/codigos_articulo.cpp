// The codes of classification values and variant keys, the classification writes of a save, and
// the next numbered article code.
#include "articles/maintenance/codigos_articulo.h"

#include "db/db_dll.h"
#include "document/cargador/modglobal_busquedas.h"
#include "platform/ado/ado.h"
#include "platform/tozijix2.h"
#include "platform/valor.h"

#include <array>
#include <optional>

namespace ArticuloAlta {

namespace {

// Counts the first try too: a duplicate on the fifth insert is raised, not retried.
constexpr int IntentosCodigo = 5;
// Serves twice: as the source name of the errors raised here, and as the first part of the names
// given to bloquearClave.
const QString FuenteElCodigo = QStringLiteral("ElCodigo");

// The transactions, locks and writes below all go through this one connection of the data layer.
// That is why a transaction opened in ElCodigo's helpers and one opened by a classification save
// concern the same session.
ADODB::Connection &conexion()
{
    return gDB_Dll().gCnn();
}

// The first row's column of a query with its values bound; nullopt when there is no row. A query
// that could not be opened raises (the failure the data layer kept for the transaction's owner, when
// there is one).
std::optional<Valor> primerValor(const QString &sql, const QList<Valor> &valores, const QString &columna)
{
    ADODB::Recordset rs;
    QString texto = sql;
    if (valores.isEmpty())
        gDB_Dll().AbrirRecordset(texto, rs);
    else
        gDB_Dll().AbrirRecordsetConParametros(texto, rs, valores);
    // A recordset that did not open must not pass for "no row". The callers read nullopt as
    // "description not stored" or "no maximum" and would go on to insert.
    if (rs.State() != ADODB::adStateOpen) {
        if (auto falla = gDB_Dll().tomarFallaEnTransaccion())
            throw *falla;
        throw ErrorVB(3704, QStringLiteral("No se permite esta operación si el objeto está cerrado."),
                      FuenteElCodigo);
    }
    // Two kinds of "nothing" come back. nullopt means the query gave no row, while a Valor holding
    // null means a row whose column is null. A MAX without GROUP BY gives one row even over an
    // empty set, so the callers test esNull() for an empty group.
    std::optional<Valor> r;
    if (!rs.Eof())
        r = rs.Fields(columna).Value();
    rs.Close();
    return r;
}

// A text as a bound value: an empty text stays a text (a null QString would go as NULL).
Valor texto(const QString &t)
{
    return Valor(t.isNull() ? QStringLiteral("") : t);
}

// The whole number as plain decimal text.
QString entero(double n)
{
    // Format 'f' with no decimals keeps large codes free of an exponent: 1000000 gives "1000000",
    // where the default format would give "1e+06".
    return QString::number(n, 'f', 0);
}

bool esDuplicado(const ErrorVB &e)
{
    // The decision rests on the provider's own error number, not on the number of the ErrorVB.
    return ADODB::Errores::EsClaveDuplicada(e.NativeError);
}

[[noreturn]] void agotados(const QString &donde)
{
    throw ErrorVB(CodigosAgotados, QStringLiteral("No quedan códigos libres en ") + donde + u'.',
                  FuenteElCodigo);
}

// Inserts the row that `armar` makes with a code, taking a fresh code when the insert is refused as a
// duplicate (another program took it between the maximum and the insert), up to five attempts.
// Returns the code inserted.
QString insertarConCodigo(const std::function<QString()> &codigoNuevo,
                          const std::function<void(const QString &)> &insertar)
{
    for (int intento = 1;; ++intento) {
        // The code is made anew on every round, so the maximum is read again and takes in the row
        // that caused the refusal. It stands outside the try: an error raised while making the
        // code, such as CodigosAgotados, leaves at once and is not taken for a refused insert.
        const QString codigo = codigoNuevo();
        try {
            insertar(codigo);
            return codigo;
        } catch (const ErrorVB &e) {
            // Any error other than a duplicate is passed on at the first attempt, since another
            // code would not cure it.
            if (intento >= IntentosCodigo || !esDuplicado(e))
                throw;
        }
    }
}

// ---- Four-character codes -------------------------------------------------------------------------

// The candidate of one lead character from the group's maximum; nullopt when it gives none.
std::optional<QString> sonda(const QString &tabla, const QString &columna, QChar lead)
{
    // Names cannot be bound as parameters, so table and column are joined into the text; only the
    // lead character is bound.
    const std::optional<Valor> maximo =
        primerValor(QStringLiteral("SELECT MAX(") + columna + QStringLiteral(") AS Maximo From ") + tabla +
                        QStringLiteral(" WHERE (SUBSTRING(") + columna + QStringLiteral(", 1, 1) = ?) "),
                    {Valor(QString(lead))}, QStringLiteral("Maximo"));
    if (!maximo)
        return std::nullopt;
    const bool blanco = lead == u' ';
    const bool digito = lead.isDigit();
    // An empty group still has a first code, except the blank one, which is skipped: digit 3
    // starts at "3000", letter A at "A1", which codigoCuatro later pads to "A001".
    if (maximo->esNull()) {
        if (blanco)
            return std::nullopt;
        return digito ? QString(lead) + QStringLiteral("000") : QString(lead) + u'1';
    }
    const QString m = maximo->textoNoNulo();
    QString candidato;
    // The lead is part of the number only in the digit groups. " 012" gives " 13", "1046" gives
    // "1047", and "A012" gives "A13": there the letter is cut off before the sum and put back
    // after it.
    if (blanco)
        candidato = u' ' + entero(Valor::Val(m) + 1);
    else if (digito)
        candidato = entero(Valor(m).CDbl() + 1);
    else
        candidato = QString(lead) + entero(Valor(m.mid(1)).CDbl() + 1);
    // A full group shows by its length: " 999" gives " 1000", "9999" gives "10000" and "A999"
    // gives "A1000", five characters each. The caller then tries the next lead.
    if (candidato.size() > 4)
        return std::nullopt;
    return candidato;
}

// The next four-character code of the table: the blank group first, then the digit groups, then
// the letters; empty when every group is full.
QString codigoCuatro(const QString &tabla, const QString &columna)
{
    std::optional<QString> candidato = sonda(tabla, columna, u' ');
    QChar ultima = u' ';
    // The first round tests the blank group's candidate, whose lead equals the initial `ultima`,
    // and leaves the loop at once if there is one. Otherwise each round probes its own digit. The
    // lead 0 is not tried.
    for (char16_t l = u'1'; l <= u'9'; ++l) {
        if (!candidato) {
            candidato = sonda(tabla, columna, QChar(l));
            ultima = QChar(l);
        }
        if (candidato) {
            // A digit group that is full can carry into the next one: "1999" gives "2000", which
            // has four characters and so passes the length test. It is dropped because group 2 may
            // already hold codes; the next round asks for that group's own maximum.
            if (candidato->at(0) != ultima) {
                candidato.reset();
                continue;
            }
            break;
        }
    }
    for (const auto &[desde, hasta] : {std::pair{u'A', u'Z'}, std::pair{u'a', u'z'}}) {
        // The condition on `candidato` stops the search at the first hit, and also keeps both
        // letter ranges from being probed when a blank or digit group has already answered.
        for (char16_t l = desde; l <= hasta && !candidato; ++l)
            candidato = sonda(tabla, columna, QChar(l));
    }
    if (!candidato)
        return {};
    // Padding to three digits after the lead is what lets the textual MAX of the next call find
    // the highest number: " 010" sorts after " 009", whereas " 10" would sort before " 9". For
    // example " 13" becomes " 013" and "A1" becomes "A001".
    return candidato->at(0) + ToziJix2::RellenaCeros(entero(Valor::Val(candidato->mid(1))), 3);
}

// Brands, categories and units: the stored code of the description, or a new one inserted.
QString codigoTabla(const QString &tabla, const QString &columna, const QString &columnaAlta,
                    const QString &descripcion)
{
    ADODB::Connection &cn = conexion();
    ADODB::Transaccion tx(cn);
    // Taken before the look-up, so that two users of this lock cannot both miss the same
    // description and insert it twice. The table name is lower-cased because callers write it in
    // differing case ("v_ta_unidad", "v_ta_Unidad") and must meet on one lock name.
    cn.bloquearClave(FuenteElCodigo + u' ' + tabla.toLower());
    if (const auto hallado = primerValor(QStringLiteral("SELECT ") + columna + QStringLiteral(" FROM ") +
                                             tabla + QStringLiteral(" WHERE descripcion = ?"),
                                         {texto(descripcion)}, columna)) {
        tx.commit();
        return hallado->textoNoNulo();
    }
    const QString codigo = insertarConCodigo(
        [&] {
            // An empty result means that no group has room. It is turned into an error here so
            // that no row is inserted with an empty code.
            const QString c = codigoCuatro(tabla, columna);
            if (c.isEmpty())
                agotados(tabla);
            return c;
        },
        [&](const QString &c) {
            cn.Execute(QStringLiteral("insert into ") + tabla + u'(' + columnaAlta +
                           QStringLiteral(",descripcion) values(?, ?)"),
                       {texto(c), texto(descripcion)});
        });
    tx.commit();
    return codigo;
}

// ---- Family paths ---------------------------------------------------------------------------------

// The next code of a family level of length `largo` under `padre` (none on the first level).
QString codigoNivel(const QString &tabla, const QString &padre, int largo)
{
    const QString columna = QStringLiteral("Idfamilia");
    // The length of the trimmed code tells the level, two characters for each: "01" is a first
    // level and "0103" a second level under "01". Without this filter the maximum could come from
    // a deeper level.
    const QString nivel = QStringLiteral("LEN(LTRIM(RTRIM(") + columna + QStringLiteral("))) = ") +
                          QString::number(largo) + u' ';
    std::optional<Valor> maximo;
    if (!padre.isEmpty())
        maximo = primerValor(QStringLiteral("SELECT MAX(") + columna + QStringLiteral(") AS Maximo From ") +
                                 tabla + QStringLiteral(" WHERE substring(idfamilia,1,") +
                                 QString::number(padre.size()) + QStringLiteral(") = ? and ") + nivel,
                             {texto(padre)}, QStringLiteral("Maximo"));
    else
        maximo = primerValor(QStringLiteral("SELECT MAX(") + columna + QStringLiteral(") AS Maximo From ") +
                                 tabla + QStringLiteral(" WHERE ") + nivel,
                             {}, QStringLiteral("Maximo"));
    if (!maximo)
        return {};
    if (!padre.isEmpty()) {
        // The first child of a parent takes the suffix "01".
        if (maximo->esNull())
            return padre + QStringLiteral("01");
        // Only the part after the parent counts: for parent "01" and maximum "0107" the rest is
        // "07", the suffix "08" and the result "0108". After 99 the suffix would have three
        // characters and break the two-per-level scheme, so that raises CodigosAgotados.
        const QString resto = maximo->textoNoNulo().trimmed().mid(padre.size());
        const QString sufijo = ToziJix2::RellenaCeros(entero(Valor::Val(resto) + 1), 2);
        if (sufijo.size() > 2)
            agotados(tabla);
        return padre + sufijo;
    }
    // `largo` is 2 for the first name of a path. It is larger when the names before it were blank,
    // because the length follows the position in the path, and the number is then padded to that
    // width: 4 gives "0001".
    if (maximo->esNull())
        return ToziJix2::RellenaCeros(QStringLiteral("1"), largo);
    const QString codigo = ToziJix2::RellenaCeros(entero(Valor(maximo->textoNoNulo()).CDbl() + 1), largo);
    if (codigo.size() > largo)
        agotados(tabla);
    return codigo;
}

// A path of family names (separated by the character 255): the code of its last level, every
// missing level inserted under the code of the one before.
QString codigoFamilia(const QString &tabla, QString &descripcion)
{
    const QStringList partes = descripcion.split(QChar(0x00FF));
    ADODB::Connection &cn = conexion();
    ADODB::Transaccion tx(cn);
    cn.bloquearClave(FuenteElCodigo + u' ' + tabla.toLower());
    QString codigo, padre;
    for (qsizetype i = 0; i < partes.size(); ++i) {
        // The caller's text is overwritten level by level, so on return it holds the last name of
        // the path instead of the whole path. A blank name is skipped and leaves code and parent
        // as they were; a path of blanks only gives an empty code and inserts nothing.
        descripcion = partes[i].trimmed();
        if (descripcion.isEmpty())
            continue;
        const int largo = int(2 * (i + 1));
        if (const auto hallado = primerValor(QStringLiteral("SELECT IdFamilia FROM ") + tabla +
                                                 QStringLiteral(" WHERE Descripcion = ? and len(ltrim(rtrim("
                                                                "idfamilia))) = ") +
                                                 QString::number(largo),
                                             {texto(descripcion)}, QStringLiteral("IdFamilia"))) {
            codigo = hallado->textoNoNulo();
            padre = codigo;
            continue;
        }
        // `padre` is captured by reference and still holds the code of the level before. It moves
        // on only after the insert has succeeded, so each new attempt counts under the same
        // parent.
        codigo = insertarConCodigo([&] { return codigoNivel(tabla, padre, largo).trimmed(); },
                                   [&](const QString &c) {
                                       cn.Execute(QStringLiteral("insert into ") + tabla +
                                                      QStringLiteral("(idfamilia,descripcion) values(?, ?)"),
                                                  {texto(c), texto(descripcion)});
                                   });
        padre = codigo;
    }
    tx.commit();
    return codigo;
}

// ---- Colours and sizes ----------------------------------------------------------------------------

QString codigoVariante(const QString &tipo, bool color, const QString &descripcion)
{
    const QString nombre = descripcion.trimmed();
    if (nombre.isEmpty())
        return {};
    // The rows of TA_CONFIGURACION use this prefix plus the name as Clave, the name in Valor and
    // the code in Descripcion. This explains why the queries below select DESCRIPCION to get a
    // code.
    const QString prefijo = color ? QStringLiteral("COLOR_ART_") : QStringLiteral("TALLE_ART_");
    ADODB::Connection &cn = conexion();
    ADODB::Transaccion tx(cn);
    // Colours and sizes have separate locks, one for each prefix. The code is worked out once
    // under the lock, without the retry that the other tables have.
    cn.bloquearClave(FuenteElCodigo + u' ' + prefijo);
    // The prefix goes through TextoParaLike because "_" is a wildcard of LIKE; the clause in
    // EscapeLike goes with that escaping, and both are needed together.
    if (const auto hallado = primerValor(QStringLiteral("SELECT * FROM TA_CONFIGURACION WHERE VALOR = ? AND "
                                                        "CLAVE LIKE ?") +
                                             DB_Dll::EscapeLike,
                                         {Valor(nombre), Valor(DB_Dll::TextoParaLike(prefijo) + u'%')},
                                         QStringLiteral("DESCRIPCION"))) {
        tx.commit();
        return hallado->textoNoNulo();
    }
    const std::optional<Valor> maximo = primerValor(
        QStringLiteral("SELECT MAX(DESCRIPCION) AS Maximo From TA_CONFIGURACION WHERE CLAVE LIKE ?") +
            DB_Dll::EscapeLike,
        {Valor(DB_Dll::TextoParaLike(tipo + QStringLiteral("_ART_")) + u'%')}, QStringLiteral("Maximo"));
    QString codigo = QStringLiteral("1");
    // The first character of the stored code is dropped before the conversion. With no maximum the
    // numbering starts at 1.
    if (maximo && !maximo->esNull())
        codigo = entero(Valor(maximo->textoNoNulo().mid(1)).CDbl() + 1);
    // The fixed width matters for the next call as well, since MAX over DESCRIPCION compares texts
    // and not numbers.
    codigo = ToziJix2::CodigoFormateado(codigo, ToziJix2::AnchoCodigoArticulo);
    cn.Execute(QStringLiteral(
                   "insert into TA_CONFIGURACION (Grupo,Clave,Valor,Descripcion) values('DATOS', ?, ?, ?)"),
               {Valor(prefijo + nombre), Valor(color ? descripcion : nombre), texto(codigo)});
    tx.commit();
    return codigo;
}

// ---- Sex and side ---------------------------------------------------------------------------------

QString codigoSexo(const QString &descripcion)
{
    struct Palabras {
        const char *codigo;
        std::array<const char *, 4> palabras;
    };
    // The arrays have a fixed size of four, so shorter lists are filled with nullptr, which the
    // loop must test before comparing. The comparison ignores case but does not trim: "izquierda"
    // gives "I", and a word found in no list gives "U".
    static const Palabras tabla[] = {
        {"M", {"M", "MASCULINO", "MAN", "MEN"}},
        {"F", {"F", "FEMENINO", "FEMALE", ""}},
        {"D", {"D", "DERECHO", "DERECHA", nullptr}},
        {"I", {"I", "IZQUIERDO", "IZQUIERDA", nullptr}},
    };
    for (const Palabras &p : tabla)
        for (const char *palabra : p.palabras)
            if (palabra && descripcion.compare(QLatin1String(palabra), Qt::CaseInsensitive) == 0)
                return QString::fromLatin1(p.codigo);
    return QStringLiteral("U");
}

} // namespace

void ElCodigo(const QString &Tipo, QString &Descripcion, QString &Codigo)
{
    // Cleared first and assigned only at the end, so an error on the way or a kind not listed
    // below leaves the caller with an empty code rather than an old one.
    Codigo.clear();
    // Done on the caller's own text and before any look-up, so search and insert use the same
    // form: "O'Neil, S" is sought and stored as "ONeil S".
    Descripcion = ToziJix2::QuitaCaracteres(Descripcion, u'\'', u'"', u',');
    const auto es = [&](const char *nombre) {
        return Tipo.compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0;
    };
    QString codigo;
    // For the table kinds, `Tipo` itself becomes the table name in the SQL. It gets there only
    // after matching one of these fixed names, whatever its case, so a new kind needs its own
    // branch here.
    if (es("v_ta_tipoarticulo"))
        codigo = codigoTabla(Tipo, QStringLiteral("IdTipo"), QStringLiteral("idtipo"), Descripcion);
    else if (es("v_ta_rubros"))
        codigo = codigoTabla(Tipo, QStringLiteral("IdRubro"), QStringLiteral("idrubro"), Descripcion);
    else if (es("v_ta_familias"))
        codigo = codigoFamilia(Tipo, Descripcion);
    else if (es("v_ta_Unidad"))
        codigo = codigoTabla(Tipo, QStringLiteral("IdUnidad"), QStringLiteral("idUnidad"), Descripcion);
    else if (es("Color"))
        codigo = codigoVariante(Tipo, true, Descripcion);
    else if (es("Talle"))
        codigo = codigoVariante(Tipo, false, Descripcion);
    else if (es("Sexo"))
        codigo = codigoSexo(Descripcion);
    Codigo = codigo;
}

// ---- Classification writes ------------------------------------------------------------------------

namespace {

struct Clasificacion {
    const char *tipo;    // the kind given to ElCodigo
    const char *tabla;   // the table of the statements
    const char *columna; // its code column
};
// The order is shared: cajasDe, the list in ClasificacionesAlta, comoResultado and UnidadIdx all
// count category, type, unit as 0, 1, 2. Moving an entry means changing all of them.
constexpr Clasificacion Clasificaciones[] = {
    {"v_ta_rubros", "v_ta_rubros", "idrubro"},
    {"V_TA_TipoArticulo", "v_ta_TipoArticulo", "idTipo"},
    {"v_ta_unidad", "v_ta_unidad", "idunidad"},
};
constexpr int UnidadIdx = 2;
const QString UnidadDefecto = QStringLiteral("UD");
const QString DescripcionUnidadDefecto = QStringLiteral("UNIDAD");

// Gives pointers into the caller's object, so what is written through them reaches the form's
// boxes.
std::array<CajaClasificacion *, 3> cajasDe(CajasClasificacion &c)
{
    return {&c.Rubro, &c.Tipo, &c.Unidad};
}

// The row of the code created when missing (with `alta` as its description), then described.
void asegurarFila(const Clasificacion &c, const QString &codigo, const QString &alta,
                  const QString &descripcion)
{
    ADODB::Connection &cn = conexion();
    const QString tabla = QString::fromLatin1(c.tabla);
    const QString columna = QString::fromLatin1(c.columna);
    // Runs inside the transaction that both callers have opened, so the row and its description
    // are kept or dropped together with the other kinds.
    if (!primerValor(QStringLiteral("SELECT ") + columna + QStringLiteral(" FROM ") + tabla +
                         QStringLiteral(" WHERE ") + columna + QStringLiteral(" = ?"),
                     {texto(codigo)}, columna))
        cn.Execute(QStringLiteral("INSERT INTO ") + tabla + u'(' + columna +
                       QStringLiteral(", descripcion) VALUES (?, ?)"),
                   {texto(codigo), texto(alta)});
    // Runs for an existing row too, so saving an article with a changed description renames that
    // code for every article that uses it. For a row just inserted it replaces `alta` at once.
    cn.Execute(QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET descripcion = ? WHERE ") + columna +
                   QStringLiteral(" = ?"),
               {texto(descripcion), texto(codigo)});
}

CodigosClasificacion comoResultado(const std::array<QString, 3> &codigos)
{
    // Filled by position, in the order of Clasificaciones.
    return {codigos[0], codigos[1], codigos[2]};
}

} // namespace

// For a change of an existing article: the codes are derived anew from the descriptions, and
// whatever code the boxes held is not read but overwritten.
CodigosClasificacion ClasificacionesActualizacion(CajasClasificacion &cajas)
{
    ADODB::Transaccion tx(conexion());
    const auto caja = cajasDe(cajas);
    // Copies, because ElCodigo strips characters from the description it is given, while the boxes
    // must keep the user's text.
    std::array<QString, 3> descripciones, codigos;
    for (int i = 0; i < 3; ++i)
        descripciones[i] = caja[i]->Descripcion;
    // The first round asks for each kind with a description; the second asks again only where the
    // code came back blank.
    for (int vuelta = 0; vuelta < 2; ++vuelta)
        for (int i = 0; i < 3; ++i)
            if (!descripciones[i].isEmpty() && (vuelta == 0 || codigos[i].trimmed().isEmpty()))
                ElCodigo(QString::fromLatin1(Clasificaciones[i].tipo), descripciones[i], codigos[i]);
    if (codigos[UnidadIdx].isEmpty())
        codigos[UnidadIdx] = UnidadDefecto;
    // Only the boxes get the padded form. The rows written below and the returned codes use the
    // form ElCodigo gave.
    for (int i = 0; i < 3; ++i)
        caja[i]->Codigo = ToziJix2::CodigoFormateado(codigos[i], ToziJix2::AnchoCodigo);
    for (int i = 0; i < 3; ++i) {
        QString descripcion = caja[i]->Descripcion;
        if (i == UnidadIdx && descripcion.isEmpty())
            descripcion = DescripcionUnidadDefecto;
        asegurarFila(Clasificaciones[i], codigos[i], caja[i]->Encontrada, descripcion);
    }
    tx.commit();
    return comoResultado(codigos);
}

// For a new article, a code already in a box wins. ElCodigo is asked only for a kind that has a
// description but no code, and the boxes are left untouched.
CodigosClasificacion ClasificacionesAlta(const CajasClasificacion &cajas)
{
    ADODB::Transaccion tx(conexion());
    const std::array<const CajaClasificacion *, 3> caja = {&cajas.Rubro, &cajas.Tipo, &cajas.Unidad};
    std::array<QString, 3> descripciones, codigos;
    for (int i = 0; i < 3; ++i) {
        descripciones[i] = caja[i]->Descripcion;
        codigos[i] = ToziJix2::CodigoFormateado(caja[i]->Codigo, ToziJix2::AnchoCodigo);
        // The test trims because the formatted code may consist of blanks alone.
        if (codigos[i].trimmed().isEmpty() && !descripciones[i].isEmpty())
            ElCodigo(QString::fromLatin1(Clasificaciones[i].tipo), descripciones[i], codigos[i]);
    }
    if (codigos[UnidadIdx].trimmed().isEmpty())
        codigos[UnidadIdx] = UnidadDefecto;
    if (descripciones[UnidadIdx].isEmpty())
        descripciones[UnidadIdx] = DescripcionUnidadDefecto;
    for (int i = 0; i < 3; ++i)
        asegurarFila(Clasificaciones[i], codigos[i], descripciones[i], descripciones[i]);
    tx.commit();
    return comoResultado(codigos);
}

// ---- The next article code ------------------------------------------------------------------------

namespace {

// Takes the codes that start with a blank, which are the numbered ones padded on the left. Those
// with an "e" are left out because a text such as "12e3" would be read as a number with an
// exponent and throw the numbering far ahead.
const QString NumeradosMax = QStringLiteral(
    "SELECT MAX(IDARTICULO) AS MAXIMO FROM V_MA_ARTICULOS WHERE SUBSTRING(IDARTICULO,1,1) = ' ' AND "
    "CHARINDEX('e',IDARTIculo,1) = 0");

// The numeric value of a maximum plus one, padded with zeros to the maximum's trimmed width.
QString siguiente(const QString &maximo)
{
    // Keeps leading zeros: " 0042" gives 43 and, with the trimmed width 4, "0043". "99" gives
    // "100", already wider than the maximum, so it is not padded.
    QString candidato = entero(Valor::Val(maximo) + 1);
    const qsizetype ancho = maximo.trimmed().size();
    if (ancho > candidato.size())
        candidato = ToziJix2::RellenaCeros(candidato, int(ancho));
    return candidato;
}

bool codigoTomado(const QString &campo, const QString &codigo)
{
    // `campo` can be an expression as well as a column: NuevoCodigoArticulo passes
    // "ltrim(IdArticulo)" to compare without the padding.
    return gDB_Dll().ExisteEnTabla(QStringLiteral("V_MA_ARTICULOS"), codigo, campo);
}

// Whether an article resolves to the code the way a typed code resolves (code, bar codes, supplier
// codes, scale labels).
bool resuelveArticulo(const QString &codigo)
{
    // The search takes these as in-out arguments, so it works on a copy of the code and on
    // throwaway variables; only whether something was found is of interest.
    QString c = codigo, descripcion, udBase, lote;
    bool codigoPrimero = false;
    double cantidad = 0;
    Moneda importe;
    std::int16_t unidadNegocio = 0;
    ADODB::Recordset rs;
    const bool hallado =
        ModGlobal::BuscaArticuloPorCodigo(c, rs, true, codigoPrimero, descripcion, QString(), udBase,
                                          QString(), cantidad, importe, lote, QString(), unidadNegocio);
    if (rs.State() != ADODB::adStateClosed)
        rs.Close();
    return hallado;
}

} // namespace

// Proposes a code but reserves nothing: no row is written and no lock is taken, so two
// workstations asking at the same time can get the same answer.
CodigoArticuloNuevo NuevoCodigoArticulo(const std::function<void(const QString &)> &aviso)
{
    const std::optional<Valor> maximo = primerValor(NumeradosMax, {}, QStringLiteral("MAXIMO"));
    QString candidato = QStringLiteral("1");
    if (maximo && !maximo->esNull())
        candidato = siguiente(maximo->textoNoNulo());
    // The maximum covers only codes with a leading blank. The same number may be stored without
    // one, hence the comparison through ltrim; when it is taken, the first gap in the numbering is
    // sought instead.
    if (codigoTomado(QStringLiteral("ltrim(IdArticulo)"), candidato))
        BuscaPrimerCodigoLibre(candidato);
    candidato = ToziJix2::CodigoFormateado(candidato, ToziJix2::AnchoCodigoArticulo);
    // Needed because the gap search can hand back a code in use. Each round jumps past the highest
    // numbered code above the candidate: with 10 taken and 57 the highest, the next try is 58.
    while (codigoTomado(QStringLiteral("IdArticulo"), candidato)) {
        const std::optional<Valor> mayor = primerValor(
            QStringLiteral("SELECT MAX(IDARTICULO) AS MAXIMO FROM V_MA_ARTICULOS WHERE IDARTICULO > ? and "
                           "SUBSTRING(IDARTICULO,1,1) = ' ' AND CHARINDEX('e',IDARTIculo,1) = 0"),
            {texto(candidato)}, QStringLiteral("MAXIMO"));
        // With no numbered code above it, the candidate itself plus one.
        candidato = siguiente(mayor && !mayor->esNull() ? mayor->textoNoNulo() : candidato);
        candidato = ToziJix2::CodigoFormateado(candidato, ToziJix2::AnchoCodigoArticulo);
        // The callback is optional; calling an empty std::function would throw.
        if (aviso)
            aviso(QStringLiteral("Buscando Codigo ") + candidato);
    }
    // The second member tells whether the code is free in the wider sense too. A code absent from
    // IdArticulo can still be some article's bar code or supplier code; it is returned all the
    // same, with false.
    return {candidato, !resuelveArticulo(candidato)};
}

void BuscaPrimerCodigoLibre(QString &codigo)
{
    // Declared outside the try blocks so that the last one can close it after a failed read. Each
    // step has its own block: a failure in one keeps the proposal reached so far and lets the next
    // step run.
    ADODB::Recordset rs;
    QString anterior;
    try {
        QString sql = QStringLiteral("SELECT IDARTICULO FROM V_MA_ARTICULOS where idarticulo > '") +
                      ToziJix2::CodigoFormateado(QStringLiteral("1"), ToziJix2::AnchoCodigoArticulo) +
                      QStringLiteral("' and (left(idarticulo,1) = ' ') ORDER BY IDARTICULO ASC");
        gDB_Dll().AbrirRecordset(sql, rs);
        for (; rs.State() == ADODB::adStateOpen && !rs.Eof(); rs.MoveNext()) {
            const Valor fila = rs.Fields(QStringLiteral("IDARTICULO")).Value();
            const QString texto = fila.textoNoNulo();
            // Stops at the first jump between neighbours: for 2, 3, 5 it breaks at 5 with
            // `anterior` at 3, and the proposal is 4. Without a jump `anterior` ends as the last
            // code and the proposal follows it. The first row has no predecessor and is only
            // remembered.
            if (Valor(texto).esNumerico() && !anterior.isEmpty() &&
                ToziJix2::TextoAImporte(anterior) + Moneda(1) != ToziJix2::TextoAImporte(texto))
                break;
            anterior = texto;
        }
    } catch (const ErrorVB &) {
        // The data layer has shown a failed read; the code stays as it came.
    }
    // No row: nothing to convert, the code stays as it came.
    try {
        // The result is the bare number without padding; NuevoCodigoArticulo formats it
        // afterwards.
        if (!anterior.isEmpty())
            codigo = entero((Valor(anterior).CCur() + Moneda(1)).aDouble());
    } catch (const ErrorVB &) {
        // A last code that is no number proposes nothing: the code stays.
    }
    try {
        // A gap in the article codes may still be taken as a bar code or supplier code. In that
        // case the gap is given up for the number after the last code. That number is not tested
        // again here; the caller's loop checks it against IdArticulo.
        if (!codigo.isEmpty() && resuelveArticulo(codigo))
            codigo = entero(gDB_Dll()
                                .BuscaUltimoCodigo(QStringLiteral("V_MA_ARTICULOS"),
                                                   QStringLiteral("IDARTICULO"), Valor(8))
                                .CDbl() +
                            1);
    } catch (const ErrorVB &) {
        // The data layer has shown a failed read; the proposal stays.
    }
    try {
        if (rs.State() != ADODB::adStateClosed)
            rs.Close();
    } catch (const ErrorVB &) {
        // Closing a finished read: nothing is left to lose.
    }
}

} // namespace ArticuloAlta
