#include "einvoice/talonario_electronico.h"

#include "db/db_dll.h"
#include "platform/errorvb.h"
#include "platform/moneda.h"
#include "platform/textos.h"

#include <array>
#include <optional>

namespace ModFacturacionElectronica {

namespace {

struct TipoElectronico {
    const char *codigo, *descripcion, *debeHaber, *es;
};

constexpr TipoElectronico TiposElectronicos[] = {
    {"FC", "FACTURA", "D", "S"},
    {"NC", "NOTA DE CREDITO", "H", "E"},
    {"ND", "NOTA DE DEBITO", "D", "S"},
    {"TK", "TICKET", "D", "S"},
    {"TKFC", "TICKET FACTURA", "D", "S"},
    {"CBCT", "COBRANZA CONTADO", "H", ""},
    {"CBFP", "COBRANZA PROFORMA", "H", ""},
};

// The letters of an electronic book, in the order of the last-number arguments.
constexpr std::array<char, 5> LetrasElectronicas = {'A', 'B', 'C', 'M', 'X'};

const TipoElectronico *tipoElectronico(const QString &tc)
{
    for (const TipoElectronico &t : TiposElectronicos)
        if (tc.trimmed().compare(QLatin1String(t.codigo), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

// The counter after a last number: read as an amount (empty: 0), plus one.
std::int64_t siguienteDe(const QString &ultimo)
{
    return Moneda::desdeTexto(ultimo).crudo() / Moneda::Escala + 1;
}

Valor unidadDelTalonario(const QString &unidad)
{
    const QString u = unidad.trimmed();
    if (u.isEmpty() || u.contains(QLatin1String("NULL"), Qt::CaseInsensitive))
        return Valor::Null();
    return Valor(u.rightJustified(4, u' ', true));
}

QString letra(char l, const char *columna)
{
    return QChar::fromLatin1(l) + QLatin1String(columna);
}

// Both tables take the same new row: the columns a book of this table holds.
void altaTalonario(ADODB::Connection &cn, const QString &tabla, const TipoElectronico &t, int talonario,
                   int pv, const std::array<std::int64_t, 5> &siguientes, const Valor &unidad)
{
    QStringList columnas{QStringLiteral("CODIGO"),
                         QStringLiteral("DESCRIPCION"),
                         QStringLiteral("SISTEMA"),
                         QStringLiteral("DEBEHABER"),
                         QStringLiteral("ES"),
                         QStringLiteral("PIDEVENCIMIENTO"),
                         QStringLiteral("ModificaNumeracion"),
                         QStringLiteral("LETRAS"),
                         QStringLiteral("Signo"),
                         QStringLiteral("TALONARIO"),
                         QStringLiteral("Externo"),
                         QStringLiteral("UNEGOCIO")};
    QList<Valor> valores{Valor(QString::fromLatin1(t.codigo)),
                         Valor(QString::fromLatin1(t.descripcion)),
                         Valor(QStringLiteral("Vadoza")),
                         Valor(QString::fromLatin1(t.debeHaber)),
                         Valor(QString::fromLatin1(t.es)),
                         Valor(std::int16_t(1)),
                         Valor(QStringLiteral("1")),
                         Valor(QStringLiteral("ABCMX")),
                         Valor(std::int16_t(QLatin1String(t.debeHaber) == u"D" ? 1 : 0)),
                         Valor(talonario),
                         Valor(QStringLiteral("0")),
                         unidad};
    for (std::size_t i = 0; i < LetrasElectronicas.size(); ++i) {
        const char l = LetrasElectronicas[i];
        columnas << letra(l, "_ULTIMO_NRO") << letra(l, "_NRO_DESDE") << letra(l, "_NRO_HASTA")
                 << letra(l, "_SUC_DEFAULT");
        valores << Valor(siguientes[i]) << Valor(1) << Valor(99999999) << Valor(pv);
    }
    for (const char l : {'E', 'R'}) {
        columnas << letra(l, "_ULTIMO_NRO") << letra(l, "_NRO_DESDE") << letra(l, "_NRO_HASTA")
                 << letra(l, "_SUC_DEFAULT");
        valores << Valor(0) << Valor(0) << Valor(0) << Valor(0);
    }
    QStringList marcas;
    for (qsizetype i = 0; i < columnas.size(); ++i)
        marcas << QStringLiteral("?");
    cn.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(tabla, columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
               valores);
}

void modificaTalonario(ADODB::Connection &cn, const QString &tabla, const QString &codigo,
                       const Valor &talonario, const std::optional<Valor> &sistema, int pv,
                       const std::array<std::int64_t, 5> &siguientes)
{
    QStringList sets;
    QList<Valor> valores;
    for (std::size_t i = 0; i < LetrasElectronicas.size(); ++i) {
        const char l = LetrasElectronicas[i];
        sets << letra(l, "_ULTIMO_NRO = ?") << letra(l, "_NRO_DESDE = 1") << letra(l, "_NRO_HASTA = 99999999")
             << letra(l, "_SUC_DEFAULT = ?");
        valores << Valor(siguientes[i]) << Valor(pv);
    }
    QString donde = QStringLiteral(" WHERE CODIGO = ? AND TALONARIO = ?");
    valores << Valor(codigo) << talonario;
    if (sistema) {
        donde += QStringLiteral(" AND SISTEMA = ?");
        valores << *sistema;
    }
    cn.Execute(QStringLiteral("UPDATE %1 SET %2").arg(tabla, sets.join(QStringLiteral(", "))) + donde,
               valores);
}

} // namespace

int PuntoDeVentaElectronico(const QString &Sucursal)
{
    const QString t = Sucursal.trimmed();
    if (t.size() > 4 || !Textos::todoDigitos(t))
        throw ErrorVB(
            ErroresVB::TypeMismatch,
            QStringLiteral("El punto de venta electrónico «%1» no es un número de hasta cuatro cifras")
                .arg(Sucursal));
    return t.toInt();
}

void ActualizaTalonarioElectronico(const QString &TC, const QString &Sucursal, const QString &UnidadNegocio,
                                   const QString &UltimoA, const QString &UltimoB, const QString &UltimoC,
                                   const QString &UltimoM, const QString &UltimoX, bool SoloAlta)
{
    const TipoElectronico *t = tipoElectronico(TC);
    if (!t)
        return;
    const int pv = PuntoDeVentaElectronico(Sucursal);
    const std::array<std::int64_t, 5> siguientes = {siguienteDe(UltimoA), siguienteDe(UltimoB),
                                                    siguienteDe(UltimoC), siguienteDe(UltimoM),
                                                    siguienteDe(UltimoX)};
    const Valor unidad = unidadDelTalonario(UnidadNegocio);
    const QString codigo = QString::fromLatin1(t->codigo);
    ADODB::Connection &cn = gDB_Dll().gCnn();
    ADODB::Transaccion tx(cn);
    for (const char *nombre : {"V_TA_CPTE", "TA_COMPROBANTES"}) {
        const QString tabla = QString::fromLatin1(nombre);
        const bool comprobantes = tabla == u"TA_COMPROBANTES";
        // The type's books, locked until the transaction ends: the highest one is read under the lock.
        auto rs = cn.Execute(QStringLiteral("SELECT TALONARIO, A_SUC_DEFAULT, SISTEMA FROM %1 WITH (UPDLOCK) "
                                            "WHERE CODIGO = ? ORDER BY TALONARIO")
                                 .arg(tabla),
                             {Valor(codigo)});
        std::optional<Valor> hallado, sistema;
        std::optional<int> mayor;
        while (rs && !rs->Eof()) {
            const Valor talonario = rs->Fields(QStringLiteral("TALONARIO")).Value();
            mayor = std::max(mayor.value_or(talonario.CLng()), int(talonario.CLng()));
            const Valor suc = rs->Fields(QStringLiteral("A_SUC_DEFAULT")).Value();
            if (!hallado && !suc.esNull() && suc.CLng() == pv) {
                hallado = talonario;
                if (comprobantes)
                    sistema = rs->Fields(QStringLiteral("SISTEMA")).Value();
            }
            rs->MoveNext();
        }
        rs.reset();
        if (!hallado)
            altaTalonario(cn, tabla, *t, mayor ? *mayor + 1 : 0, pv, siguientes, unidad);
        else if (!SoloAlta)
            modificaTalonario(cn, tabla, codigo, *hallado, sistema, pv, siguientes);
    }
    tx.commit();
}

} // namespace ModFacturacionElectronica
