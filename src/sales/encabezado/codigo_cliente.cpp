// The next customer code.
#include "sales/encabezado/codigo_cliente.h"

#include "db/db_dll.h"
#include "document/numeracion/ast_valores.h"
#include "platform/ado/ado.h"
#include "platform/errorvb.h"
#include "platform/tozijix2.h"
#include "util/errores.h"

#include <algorithm>
#include <cmath>

namespace Ventas {

QString UltimoClienteProveedor(const QString &Titulo)
{
    ModGlobal::Trampa t(QStringLiteral("UltimoClienteProveedor"));
    int L = 0;
    qsizetype P = 0;
    double mayor = 0;
    double numero = 0;
    QString resultado;
    // The digit and position settings of the chart of accounts are loaded before the length of a
    // full code is asked for, so these two steps stay ahead of LargoCodigoCuentaNueva.
    t.paso([] { ast::CargaDigitosPlanCuentas(); });
    t.paso([] { ast::CargaPosicionesPlanCuentas(); });
    t.paso([&] { L = ast::LargoCodigoCuentaNueva(); });
    t.paso([&] { P = Titulo.trimmed().size(); });
    t.paso([&] {
        // The highest number among the codes, not the code that sorts highest as text ("P9999"
        // sorts above "P10000").
        QString sql = QStringLiteral("SELECT CODIGO FROM VT_CLIENTES WITH (NOLOCK) WHERE CODIGO LIKE ?") +
                      DB_Dll::EscapeLike;
        ADODB::Recordset rs;
        gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(DB_Dll::TextoParaLike(Titulo) + u'%')});
        double m = 0;
        while (!rs.Eof()) {
            const QString codigo =
                ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("CODIGO")).Value()).texto().trimmed();
            // Val reads the number at the start of what follows the prefix: "CL000041" with P = 2
            // gives 41. Text without digits there gives 0, so when no code matches, m stays 0 and
            // the first number proposed is 1.
            m = std::max(m, Valor::Val(codigo.mid(P)));
            rs.MoveNext();
        }
        gDB_Dll().CierraRecordset(rs);
        mayor = m;
    });
    t.paso([&] { numero = mayor + 1; });
    t.paso([&] {
        // Places left for the number after the prefix. With L = 8 and "CL" there are 6, so 42
        // becomes "000042"; a negative count means the prefix alone is longer than a full code.
        const qsizetype ceros = L - P;
        if (ceros < 0)
            throw ErrorVB(5, QStringLiteral("Llamada a procedimiento o argumento no válidos"));
        QString cifras = QString::number(std::nearbyint(numero), 'f', 0);
        if (cifras.size() < ceros)
            cifras = QString(ceros - cifras.size(), u'0') + cifras;
        resultado = Titulo + cifras;
    });
    return resultado;
}

} // namespace Ventas
