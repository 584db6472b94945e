// The database object: the table check and the single-value lookup that opening a connection uses.
// (The other existence, extreme-value and column checks join these.)

#include "db/db_dll.h"

#include "db/pasos.h"
#include "platform/dialogos.h"

using PasosDB::Reaccion;

namespace {

QString entreApostrofes(const QString &valor)
{
    return QString(valor).replace(u'\'', QStringLiteral("''"));
}

// The leading number of a text written back: no grouping, no decimals when it is integral.
QString numeroInicial(const QString &valor)
{
    return QString::number(Valor::Val(valor), 'g', 15);
}

} // namespace

bool DB_Dll::ExisteTablaDB(const QString &Tabla)
{
    bool existe = false;
    PasosDB::correr({[&] {
                        const QString buscada = Tabla.trimmed();
                        for (auto rs = gCnn().OpenSchema(ADODB::adSchemaTables); !rs->Eof(); rs->MoveNext()) {
                            const QString nombre = rs->Fields(QStringLiteral("TABLE_NAME")).Value().textoNoNulo().trimmed();
                            if (nombre.compare(buscada, Qt::CaseInsensitive) == 0) {
                                existe = true;
                                break;
                            }
                        }
                        return true;
                    }},
                    [&](const ErrorVB &e, std::size_t) {
                        return PasosDB::segunBoton(gDB_Dll().TratamientoErrores(e, std::nullopt, QStringLiteral("VerificaCampos")));
                    });
    return existe;
}

Valor DB_Dll::DatosTabla(const QString &Tabla, const QString &ValorBuscado, const QString &CampoDevuelto,
                         const QString &Campo, const Valor &Tipodato, const QString &Condicion, bool UsaTrim,
                         bool IgnoraError)
{
    int tipo = 8;
    if (!(Tipodato.esTexto() && Tipodato.texto() == u"'"))
        tipo = Tipodato.esNumerico() ? int(Valor::Val(Tipodato.textoNoNulo())) : 0;

    QString sentencia = QStringLiteral("SELECT TOP 1 * FROM ") + Tabla + QStringLiteral(" with(nolock)  WHERE ");
    if (tipo == 8 && UsaTrim)
        sentencia += QStringLiteral("LTRIM(RTRIM(") + Campo + QStringLiteral(")) ='") + entreApostrofes(ValorBuscado.trimmed())
                     + QStringLiteral("' ");
    else if (tipo == 8)
        sentencia += Campo + QStringLiteral(" ='") + entreApostrofes(ValorBuscado) + QStringLiteral("' ");
    else if (tipo == 7)
        sentencia += Campo + QStringLiteral(" = #") + ValorBuscado.trimmed() + QStringLiteral("# ");
    else if (tipo == 3 || tipo == 4 || tipo == 5)
        sentencia += Campo + QStringLiteral(" = ") + numeroInicial(ValorBuscado);
    else
        sentencia += Campo + QStringLiteral(" = ") + ValorBuscado;
    if (!Condicion.trimmed().isEmpty())
        sentencia += QStringLiteral(" AND ") + Condicion;

    Valor resultado;
    ADODB::Recordset rs;
    PasosDB::correr(
        {
            [&] {
                AbrirRecordset(sentencia, rs, nullptr, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly, -1, true);
                return true;
            },
            [&] { return gOpenFlag; },
            [&] {
                resultado = rs.Bof() ? Valor(QString())
                                     : Valor(ToziJix2::ValorNoNulo(rs.Fields(CampoDevuelto).Value()).textoNoNulo());
                return true;
            },
            [&] {
                CierraRecordset(rs);
                return true;
            },
        },
        [&](const ErrorVB &e, std::size_t) {
            // (A lost link, native error 11, is to get the reconnection the other lookups share.)
            if (IgnoraError) {
                resultado = Valor(QString());
                return Reaccion::Terminar;
            }
            return PasosDB::segunBoton(
                Dialogos::MsgBox(sinSecretos(e.Description), vbAbortRetryIgnore + vbCritical, QStringLiteral("Aviso al Operador")));
        });
    return resultado;
}
