// The article and account lookups by code.

#include "document/cargador/modglobal_busquedas.h"

#include "db/db_dll.h"
#include "platform/estado_global.h"
#include "platform/regional.h"
#include "platform/textos.h"
#include "platform/trampa.h"
#include "platform/ui/dialogos.h"
#include "startup/carga_configuracion.h"
#include "util/errores.h"
#include "util/soporte.h"

#include <QHash>

#include <cmath>

namespace {

// The running program is one of the sales programs.
bool esProgramaVentas()
{
    const QString programa = ToziJix2::NombreEjecutable();
    for (const QString &n : ModGlobal::programasVentas())
        if (programa.compare(n.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

namespace ModGlobal {

bool ReglaUnidadNegocioAplica(const QString &tipo)
{
    if (!ModGlobal::gRazonSocialPorUneg || !esProgramaVentas())
        return false;
    for (const char *excluido : {"FP", "NCFP", "NP"})
        if (tipo.trimmed().compare(QLatin1String(excluido), Qt::CaseInsensitive) == 0)
            return false;
    return true;
}

} // namespace ModGlobal

namespace {

using ModGlobal::TrampaErrores;

// The running program is one of the named ones.
bool programaEntre(const QStringList &nombres)
{
    const QString programa = ToziJix2::NombreEjecutable();
    for (const QString &n : nombres)
        if (programa.compare(n.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A reading is numeric only as digits with one leading minus, blanks around allowed.
bool esNumerica(const QString &texto)
{
    const QString t = texto.trimmed();
    return Textos::todoDigitos(QStringView(t).mid(t.startsWith(u'-') ? 1 : 0));
}

// The value of label digits (all digits, at most six of them).
double valorDigitos(const QString &digitos)
{
    bool ok = false;
    const qlonglong v = digitos.trimmed().toLongLong(&ok);
    return ok ? double(v) : 0.0;
}

// n characters from position k (counted from 1), as the language cuts them.
QString medio(const QString &texto, int k, int n)
{
    return k < 1 ? QString() : texto.mid(k - 1, n);
}

// What a scale-label layout reads: the code (n from the start position plus desde), the digits (n
// from the start position plus desde; none with largo 0), and what they fill.
enum class Lleva { Nada, Peso, Importe, ImporteSinSigno, Cantidad };
struct FormatoEtiqueta {
    const char *nombre;
    int desdeCodigo, largoCodigo;
    int desdeDigitos, largoDigitos;
    Lleva lleva;
    bool cantidadEsSigno; // the quantity becomes the reading's sign
    bool soloLargo12o13;  // code and amount only from readings of 12 or 13 characters
};

// The 18 layouts of the setting TIPOEAN. "CCCCCTTTTTT" reads its digits by the reading's length
// (see cortaEtiqueta).
const FormatoEtiqueta FormatosEtiqueta[] = {
    {"2CCCCCTTTTTT0", 0, 5, 5, 6, Lleva::Importe, true, true},
    {"0CCCCCPPPPPP", 0, 5, 5, 6, Lleva::Peso, false, false},
    {"0CCCCCTTTTT", 1, 5, 6, 5, Lleva::Importe, true, true},
    {"CCCCCTTTTTT", 0, 5, 5, 6, Lleva::Importe, true, true},
    {"CCCC0TTTTTT", 0, 4, 0, 0, Lleva::Nada, true, false},
    {"CCCCCCTTTTT", 0, 6, 6, 5, Lleva::ImporteSinSigno, true, false},
    {"CCCCC0PPPPP", 0, 4, 0, 0, Lleva::Nada, false, false},
    {"CCCCC0QQQQQ", 0, 5, 0, 0, Lleva::Nada, false, false},
    {"CCCCCCPPPPP", 0, 6, 6, 5, Lleva::Peso, false, false},
    {"CCCCCTTTTT", 1, 5, 6, 5, Lleva::ImporteSinSigno, true, false},
    {"CCCCTTTTT", 2, 4, 6, 5, Lleva::ImporteSinSigno, true, false},
    {"CCCCCCQQQQQ", 0, 6, 6, 5, Lleva::Cantidad, false, false},
    {"00CCCCPPPPP", 2, 4, 6, 5, Lleva::Peso, false, false},
    {"00CCCCQQQQQ", 2, 4, 6, 5, Lleva::Cantidad, false, false},
    {"0CCCCCPPPPP", 1, 5, 6, 5, Lleva::Peso, false, false},
    {"0CCCCCQQQQQ", 1, 5, 6, 5, Lleva::Cantidad, false, false},
    {"7CCCPPPPPP", 1, 3, 6, 5, Lleva::Peso, false, false},
    {"CCCCCPPPPPP", 1, 5, 6, 5, Lleva::Peso, false, false},
};

const FormatoEtiqueta *formatoDe(const QString &tipo)
{
    for (const FormatoEtiqueta &f : FormatosEtiqueta)
        if (tipo.compare(QLatin1String(f.nombre), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

bool esFormato(const FormatoEtiqueta *f, const char *nombre)
{
    return f && qstrcmp(f->nombre, nombre) == 0;
}

// The divisor of label amounts and quantities from DECIMALESEAN: 10 to the 0..4; anything else 1.
double divisorEtiqueta()
{
    const QString t = ModGlobal::gDecimalesEAN.trimmed();
    if (t.size() == 1 && t[0] >= u'0' && t[0] <= u'4')
        return std::pow(10.0, t[0].unicode() - u'0');
    return 1.0;
}

// Whether a reading may be a scale label at all, and of which shape.
bool esEtiqueta(const QString &codigo)
{
    const QString t = codigo.trimmed();
    if (codigo.size() > 12 && codigo.startsWith(QLatin1String("77")))
        return false;
    for (QChar c : {u'.', u'/', u'$', u'*'})
        if (codigo.contains(c))
            return false;
    if (codigo.indexOf(u'-', 1) >= 0)
        return false;
    const bool numerica = esNumerica(codigo);
    if (codigo.size() == 13 && codigo.startsWith(u'2') && numerica)
        return true;
    if (codigo.size() == 14 && codigo.startsWith(QLatin1String("-2")) && numerica)
        return true;
    if (t.size() == 12 && t.startsWith(u'0') && numerica)
        return true;
    if (t.size() == 13 && (t.startsWith(QLatin1String("-0")) || t.startsWith(u'0') || t.startsWith(u'7')) &&
        numerica)
        return true;
    return t.size() == 12;
}

// The reading of a code before any look-up, and what it hands back.
struct Lectura {
    QString codigo;
    bool etiqueta = true;
    int signo = 1;
    const FormatoEtiqueta *formato = nullptr;
};

// Cuts a label: the sign and start position, then the layout's code and digits.
void cortaEtiqueta(Lectura &l, double &Cantidad, Moneda &Importe)
{
    int o = 2;
    const QString t = l.codigo.trimmed();
    if (t.size() == 13 && t.startsWith(u'-')) {
        l.codigo = t.mid(1);
        o = 1;
        l.signo = -1;
    } else if (t.size() == 14 && t.startsWith(u'-')) {
        l.codigo = t.mid(1);
        l.signo = -1;
    }
    if (l.codigo.size() == 12)
        o = 1;
    if (ModGlobal::gTipoEAN.isEmpty())
        return;
    const FormatoEtiqueta *f = formatoDe(ModGlobal::gTipoEAN);
    l.formato = f;
    if (!f)
        return;
    const QString lectura = l.codigo;
    const qsizetype largo = lectura.size();
    const bool corta = !f->soloLargo12o13 || largo == 12 || largo == 13;
    if (f->cantidadEsSigno)
        Cantidad = l.signo;
    if (!corta) {
        Importe = Importe * std::int64_t(l.signo);
        return;
    }
    int desde = f->desdeDigitos, cuantos = f->largoDigitos;
    if (esFormato(f, "CCCCCTTTTTT") && largo == 13) {
        desde = 6;
        cuantos = 5;
    }
    l.codigo = medio(lectura, o + f->desdeCodigo, f->largoCodigo);
    if (cuantos == 0)
        return;
    const double valor = valorDigitos(medio(lectura, o + desde, cuantos));
    switch (f->lleva) {
    case Lleva::Peso:
        Cantidad = valor / 1000.0 * l.signo;
        break;
    case Lleva::Cantidad:
        Cantidad = valor / divisorEtiqueta() * l.signo;
        break;
    case Lleva::Importe:
        Importe = Moneda::desdeDouble(valor / divisorEtiqueta() * l.signo);
        break;
    case Lleva::ImporteSinSigno:
        Importe = Moneda::desdeDouble(valor / divisorEtiqueta());
        break;
    case Lleva::Nada:
        break;
    }
}

// A column an operator's code is looked up in: its name, whether the code is compared as stored
// article codes are (right-aligned in 25 characters) or as scanned, and the unit it brings.
// Each column has its own letter, which names a list of them (see sentenciaDeRamas).
struct ColumnaCodigo {
    const char *columna;
    bool ancho;
    const char *unidad;
    char letra;
};
const ColumnaCodigo PorIdArticulo{"IDARTICULO", true, nullptr, 'a'};
const ColumnaCodigo PorCodigoBarra{"codigobarra", false, nullptr, 'b'};
const ColumnaCodigo PorBarrasDeUnidad[] = {{"CODIGOBARRADUN", false, "UD_TTE", 'd'},
                                           {"CODIGOBARRA1", false, "UMCB1", '1'},
                                           {"CODIGOBARRA2", false, "UMCB2", '2'},
                                           {"CODIGOBARRA3", false, "UMCB3", '3'},
                                           {"CODIGOBARRA4", false, "UMCB4", '4'}};

// One branch of a look-up: a column and the code looked up in it.
struct BusquedaEn {
    ColumnaCodigo columna;
    QString codigo;
};

// The unit an article found by a column comes with: the column's own unit, else the article's.
QString unidadDe(const ColumnaCodigo &c)
{
    return c.unidad ? QStringLiteral("COALESCE(%1, IDUNIDAD)").arg(QLatin1String(c.unidad))
                    : QStringLiteral("IDUNIDAD");
}

// The statement of a look-up down these columns (the letters of their columns, in their order), with
// one value per branch, its code: the article of the first branch whose column holds its code, as
// one read by its key, with the branch (ORDENBUSQUEDA, counted from 0), the article's unit (UDBASE)
// and the unit of the column (IDUNIDAD, the last column). The branches are scalar subqueries of one
// COALESCE, which both engines evaluate only while none before has found an article, each an indexed
// read; each hands back the article's key behind its own digit (at most ten branches). The statement
// is built once per list of columns.
const QString &sentenciaDeRamas(const QList<BusquedaEn> &ramas)
{
    static QHash<QByteArray, QString> sentencias;
    QByteArray letras;
    letras.reserve(ramas.size());
    for (const BusquedaEn &r : ramas)
        letras += r.columna.letra;
    auto it = sentencias.constFind(letras);
    if (it != sentencias.constEnd())
        return *it;
    Q_ASSERT(ramas.size() <= 10);
    const QString rama = QStringLiteral("CAST(SUBSTRING(K.CLAVE, 1, 1) AS int)");
    QString unidades, clave;
    for (qsizetype i = 0; i < ramas.size(); ++i) {
        const ColumnaCodigo &c = ramas[i].columna;
        if (c.unidad)
            unidades += QStringLiteral(" WHEN %1 THEN %2").arg(i).arg(unidadDe(c));
        clave += QStringLiteral("%1(SELECT TOP 1 '%2' + IDARTICULO FROM V_MA_ARTICULOS WHERE %3 = ?)")
                     .arg(i > 0 ? QStringLiteral(", ") : QString())
                     .arg(i)
                     .arg(QLatin1String(c.columna));
    }
    const QString unidad = unidades.isEmpty()
                               ? QStringLiteral("IDUNIDAD")
                               : QStringLiteral("CASE %1%2 ELSE IDUNIDAD END").arg(rama, unidades);
    return *sentencias.insert(
        letras,
        QStringLiteral("SELECT V_MA_ARTICULOS.*, %1 AS ORDENBUSQUEDA, IDUNIDAD AS UDBASE, %2 AS IDUNIDAD "
                       "FROM (SELECT TOP 1 COALESCE(%3) AS CLAVE) K INNER JOIN V_MA_ARTICULOS ON "
                       "V_MA_ARTICULOS.IDARTICULO = SUBSTRING(K.CLAVE, 2, LEN(K.CLAVE))")
            .arg(rama, unidad, clave));
}

// The look-ups of V_MA_ARTICULOS over these columns, in their order: one statement finds which
// column holds its code first and reads that article.
class BusquedaArticulos {
public:
    BusquedaArticulos(ADODB::Recordset &rs, bool soloLectura, TrampaErrores &t)
        : m_rs(rs), m_soloLectura(soloLectura), m_t(t)
    {
    }

    // True when one of the columns holds the code. The trap may leave the routine (abandonada).
    bool busca(const QList<ColumnaCodigo> &columnas, const QString &codigo)
    {
        QList<BusquedaEn> ramas;
        ramas.reserve(columnas.size());
        for (const ColumnaCodigo &c : columnas)
            ramas.append({c, codigo});
        return busca(ramas);
    }

    // True when one of the branches finds its code; rama() tells which one did.
    bool busca(const QList<BusquedaEn> &ramas)
    {
        m_rama = 0;
        // A writable row comes from a query of one table: the columns one by one.
        if (!m_soloLectura && ramas.size() > 1) {
            for (qsizetype i = 0; i < ramas.size(); ++i)
                if (busca(QList<BusquedaEn>{ramas[i]}) || m_t.abandonada()) {
                    m_rama = i;
                    return !m_t.abandonada();
                }
            return false;
        }
        const auto valorDe = [](const BusquedaEn &r) {
            return Valor(r.columna.ancho ? ToziJix2::CodigoFormateado(r.codigo, ToziJix2::AnchoCodigoArticulo)
                                         : r.codigo.trimmed());
        };
        if (ramas.size() == 1)
            return leeFila(ramas.constFirst().columna, valorDe(ramas.constFirst()));
        QList<Valor> valores;
        valores.reserve(ramas.size());
        for (const BusquedaEn &r : ramas)
            valores.append(valorDe(r));
        const bool hay = abre(sentenciaDeRamas(ramas), valores);
        if (hay)
            m_t.paso([&] { m_rama = m_rs.Fields(QStringLiteral("ORDENBUSQUEDA")).Value().CLng(); });
        return hay && !m_t.abandonada();
    }

    // The branch of the last look-up that found its code.
    qsizetype rama() const { return m_rama; }

    // The article's row where the column holds the value, with the unit of the column.
    bool leeFila(const ColumnaCodigo &c, const Valor &valor)
    {
        return abre(QStringLiteral("SELECT V_MA_ARTICULOS.*, IDUNIDAD AS UDBASE, %1 AS IDUNIDAD FROM "
                                   "V_MA_ARTICULOS WHERE %2 = ?")
                        .arg(unidadDe(c), QLatin1String(c.columna)),
                    {valor});
    }

    // One statement of the supplier step.
    bool abre(QString sql, const QList<Valor> &valores)
    {
        bool hay = false;
        m_t.paso([&] {
            QString s = sql;
            DB_Dll &db = gDB_Dll();
            if (m_soloLectura) {
                db.AbrirRecordsetConParametros(s, m_rs, valores);
            } else {
                // A writable row: the values are bound as the text they are.
                QList<Valor> textos;
                for (const Valor &v : valores)
                    textos << (v.esNull() ? Valor::Null() : Valor(DB_Dll::TextoInvariante(v)));
                db.AbrirRecordsetConParametros(s, m_rs, textos, nullptr, ADODB::adOpenDynamic,
                                               ADODB::adLockOptimistic);
            }
            hay = m_rs.State() == ADODB::adStateOpen && !m_rs.Eof();
        });
        return hay;
    }

    QString texto(const char *columna)
    {
        return ToziJix2::ValorNoNulo(m_rs.Fields(QLatin1String(columna)).Value()).texto();
    }

private:
    ADODB::Recordset &m_rs;
    bool m_soloLectura;
    TrampaErrores &m_t;
    qsizetype m_rama = 0;
};

} // namespace

namespace ModGlobal {

KD_GLOBAL(QString, gTipoEAN);
KD_GLOBAL(QString, gDecimalesEAN);

bool BuscaArticuloPorCodigo(QString &Codigo, ADODB::Recordset &Rs, bool SoloLectura, bool &CodigoPrimero,
                            QString &Descripcion, const QString &CuentaProveedor, QString &UdBase,
                            const QString &ListaPrecios, double &Cantidad, Moneda &Importe, QString &Lote,
                            const QString &TipoComprobante, std::int16_t &UnidadNegocio)
{
    if (Codigo.trimmed().isEmpty())
        return false;
    TrampaErrores t(QStringLiteral("ExisteArticulo"), [](const ErrorVB &e, const std::optional<QString> &r) {
        return ManejaError(e, BotonesError, r.value_or(QString()));
    });
    BusquedaArticulos b(Rs, SoloLectura, t);
    Lectura l;
    l.codigo = Codigo;
    UdBase.clear();
    if (l.codigo.size() <= 3)
        CodigoPrimero = false;
    const bool maestro = programaEntre(programasMaestroArticulos());

    // A quantity before "*", read as the operator's numbers are.
    if (l.codigo.contains(u'*') && l.codigo.size() >= 3 && !maestro) {
        const qsizetype k = l.codigo.indexOf(u'*');
        Cantidad = Regional::leerNumero(l.codigo.left(k)).value_or(0.0);
        if (Cantidad != 0) {
            l.codigo = l.codigo.mid(k + 1).trimmed();
            l.etiqueta = false;
        }
    }
    // A lot before the letter A.
    if ((gLoteAutomaticoIngreso || gLoteAutomaticoIngresoOP) && l.codigo.size() >= 3 && !maestro) {
        const qsizetype k = l.codigo.indexOf(u'A', 0, Qt::CaseInsensitive);
        const QString despues = l.codigo.mid(k + 1);
        if (k >= 0 && esNumerica(despues) && (k == 0 || esNumerica(l.codigo.left(k)))) {
            Lote = l.codigo.left(k).trimmed();
            l.codigo = despues.trimmed();
        }
    }
    Codigo = l.codigo;

    bool hallado = false;
    if (CodigoPrimero && SoloLectura) {
        // The whole reading as a code and as a bar code, then what it reads as (the code of a
        // label, or the same reading) down the chain of columns, in one statement.
        Lectura cortada = l;
        double cantidadCortada = Cantidad;
        Moneda importeCortado = Importe;
        if (cortada.etiqueta)
            cortada.etiqueta = esEtiqueta(cortada.codigo);
        if (cortada.etiqueta)
            cortaEtiqueta(cortada, cantidadCortada, importeCortado);
        const bool mismoCodigo = cortada.codigo == l.codigo;
        QList<BusquedaEn> ramas{{PorIdArticulo, l.codigo}, {PorCodigoBarra, l.codigo}};
        if (!mismoCodigo)
            ramas.append({PorCodigoBarra, cortada.codigo});
        for (const ColumnaCodigo &c : PorBarrasDeUnidad)
            ramas.append({c, cortada.codigo});
        if (!mismoCodigo)
            ramas.append({PorIdArticulo, cortada.codigo});
        hallado = b.busca(ramas);
        if (t.abandonada())
            return false;
        if (hallado && b.rama() < 2) {
            l.etiqueta = false;
        } else {
            l = cortada;
            Cantidad = cantidadCortada;
            Importe = importeCortado;
        }
        Codigo = l.codigo;
    } else {
        if (CodigoPrimero) {
            hallado = b.busca({PorIdArticulo, PorCodigoBarra}, l.codigo);
            if (t.abandonada())
                return false;
            if (hallado)
                l.etiqueta = false;
        }
        if (!hallado) {
            if (l.etiqueta)
                l.etiqueta = esEtiqueta(l.codigo);
            if (l.etiqueta)
                cortaEtiqueta(l, Cantidad, Importe);
            Codigo = l.codigo;
            QList<ColumnaCodigo> cadena;
            if (!CodigoPrimero)
                cadena << PorIdArticulo;
            cadena << PorCodigoBarra;
            for (const ColumnaCodigo &c : PorBarrasDeUnidad)
                cadena << c;
            if (CodigoPrimero)
                cadena << PorIdArticulo;
            hallado = b.busca(cadena, l.codigo);
            if (t.abandonada())
                return false;
        }
    }
    if (hallado)
        t.paso([&] { UdBase = b.texto("UDBASE"); });

    // A supplier's code: through the purchase list, else the supplier's own code of the article.
    if (!hallado && !CuentaProveedor.trimmed().isEmpty()) {
        const QString ancho = ToziJix2::CodigoFormateado(l.codigo, ToziJix2::AnchoCodigoArticulo);
        QString delProveedor;
        if (!ListaPrecios.trimmed().isEmpty() &&
            b.abre(
                QStringLiteral("SELECT IDARTICULO, IDARTICULOPROVEEDOR, idunidad AS UdBase FROM V_MA_PRECIOS "
                               "WHERE IDARTICULOPROVEEDOR = ? AND IDLISTA = ? AND TIPOLISTA = 'C'"),
                {Valor(ancho), Valor(ToziJix2::CodigoFormateado(ListaPrecios))})) {
            t.paso([&] {
                UdBase = b.texto("UdBase");
                delProveedor = b.texto("IDARTICULO");
            });
            hallado = b.busca({PorIdArticulo}, delProveedor);
        } else if (!t.abandonada()) {
            const QString sql =
                QStringLiteral("SELECT V_MA_ARTICULOS.*, IDUNIDAD AS UDBASE FROM V_MA_ARTICULOS WHERE "
                               "CodigoArtProveedor = ? AND CuentaProveedor = ?");
            const Valor cuenta(CuentaProveedor.trimmed());
            hallado = b.abre(sql, {Valor(ancho), cuenta});
            if (!hallado && !t.abandonada() && l.codigo.contains(u'.'))
                hallado = b.abre(sql, {Valor(l.codigo.trimmed()), cuenta});
        }
        if (t.abandonada())
            return false;
        if (hallado)
            t.paso([&] { UdBase = b.texto("UDBASE"); });
    }
    if (hallado)
        t.paso([&] {
            Codigo = b.texto("IDARTICULO").trimmed();
            Descripcion = b.texto("Descripcion");
        });
    if (t.abandonada())
        return false;

    // The business unit of the article.
    if (hallado && ReglaUnidadNegocioAplica(TipoComprobante)) {
        const Valor &tipo = Rs.Fields(QStringLiteral("idTipo")).Value();
        if (!tipo.esNull() &&
            tipo.textoNoNulo().trimmed().compare(gUnidadNegocio.trimmed(), Qt::CaseInsensitive) != 0) {
            if (UnidadNegocio == 0) {
                Dialogos::MsgBox(
                    QStringLiteral("Este articulo pertenece a una unidad de negocio distinta a la "
                                   "seleccionada"),
                    vbOKOnly);
                hallado = false;
            } else if (UnidadNegocio == 1) {
                UnidadNegocio = 2;
            }
        }
    }

    // A weight label of an article not sold by the kilogram: the weight in grams, or one unit.
    if (l.etiqueta && UdBase.trimmed().compare(gUnidadMedidaKG.trimmed(), Qt::CaseInsensitive) != 0) {
        if (esFormato(l.formato, "0CCCCCPPPPPP") || esFormato(l.formato, "0CCCCCPPPPP"))
            Cantidad *= 1000;
        else if (esFormato(l.formato, "0CCCCCQQQQQ"))
            Cantidad = l.signo;
    }
    return hallado;
}

bool BuscaArticuloPorCodigo(const QString &Codigo, ADODB::Recordset &Rs, bool Opcion1, bool, const QString &,
                            const QString &Texto2, const QString &, const QString &Texto4, double *Cantidad,
                            Moneda *Importe, const QString &, const QString &TipoComprobante,
                            std::int16_t *UnidadNegocio)
{
    QString codigo = Codigo, descripcion, udBase, lote;
    // These callers hand a stored code: it is tried as it stands before it is read as a label, so
    // an article whose code has the shape of a label is never taken for another one.
    bool primero = true;
    double cantidad = Cantidad ? *Cantidad : 0.0;
    Moneda importe = Importe ? *Importe : Moneda();
    std::int16_t unidad = UnidadNegocio ? *UnidadNegocio : 0;
    const bool hallado = BuscaArticuloPorCodigo(codigo, Rs, Opcion1, primero, descripcion, Texto2, udBase,
                                                Texto4, cantidad, importe, lote, TipoComprobante, unidad);
    if (Cantidad)
        *Cantidad = cantidad;
    if (Importe)
        *Importe = importe;
    if (UnidadNegocio)
        *UnidadNegocio = unidad;
    return hallado;
}

} // namespace ModGlobal
