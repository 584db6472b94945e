/*
 * Marks rows of auxiliary tables with the running program's instance, so that two programs of the
 * same user do not delete each other's rows. The instance key joins machine, boot, process id and
 * process start, which lets a later run tell whether the owner still exists. Inserting adds the
 * key to each row; clearing removes the user's rows of this instance, those without a key, and
 * those whose owner has provably ended.
 */
#include "output/printwork/aux_mv_cpte.h"

#include "db/fila_sql.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QSysInfo>

namespace PrintWork {

namespace {

QString maquina()
{
    // The first 12 hexadecimal digits of a hash keep the key short and of fixed length, and free
    // of the ":" that separates its parts.
    return QString::fromLatin1(
        QCryptographicHash::hash(QSysInfo::machineUniqueId(), QCryptographicHash::Sha1).toHex().left(12));
}

QString arranque()
{
    return QString::fromLatin1(QSysInfo::bootUniqueId().left(8));
}

// The start of a process, in clock ticks since the boot (field 22 of /proc/<pid>/stat, after the
// parenthesised command name, which may hold blanks); empty when there is no such process.
QString inicioDeProceso(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray linea = f.readAll();
    // The command name may itself contain ")", so the last one in the line is the one that closes
    // it.
    const qsizetype cierre = linea.lastIndexOf(')');
    if (cierre < 0)
        return {};
    const QList<QByteArray> campos = linea.mid(cierre + 1).simplified().split(' ');
    // After the name: state (3), ..., start time (22).
    constexpr int Inicio = 22 - 3;
    // Index 0 is field 3, so field 22 is at index 19 and at least 20 fields are needed.
    return campos.size() > Inicio ? QString::fromLatin1(campos[Inicio]) : QString();
}

} // namespace

QString InstanciaDeProceso(qint64 pid)
{
    const QString inicio = inicioDeProceso(pid);
    const QString boot = arranque();
    if (inicio.isEmpty() || boot.isEmpty())
        return {};
    // For example "0123456789ab:1a2b3c4d:812:55012". InstanciaTerminada relies on these four parts
    // and their order.
    return maquina() + u':' + boot + u':' + QString::number(pid) + u':' + inicio;
}

QString InstanciaPrograma()
{
    // Computed once and kept: rows are found again by this key, and the fallback holds the current
    // time, so a second computation would give another key.
    static const QString propia = [] {
        const QString k = InstanciaDeProceso(QCoreApplication::applicationPid());
        // Without the process table the key still tells this process from others of its time.
        return k.isEmpty() ? QStringLiteral("%1:%2")
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(QDateTime::currentMSecsSinceEpoch())
                           : k;
    }();
    return propia;
}

bool InstanciaTerminada(const QString &instancia)
{
    const QStringList partes = instancia.trimmed().split(u':');
    // Only a key of this machine can be judged here. The two-part fallback key also stops at this
    // test and counts as still running.
    if (partes.size() != 4 || partes[0] != maquina() || arranque().isEmpty())
        return false;
    // No process survives a restart, so a key from another boot has ended.
    if (partes[1] != arranque())
        return true;
    bool ok = false;
    const qint64 pid = partes[2].toLongLong(&ok);
    if (!ok || pid <= 0)
        return false;
    // A process that is gone gives an empty key, and one that reuses the number has another start
    // time; both differ from the stored key.
    return InstanciaDeProceso(pid) != instancia.trimmed();
}

void BorraAuxiliarUsuario(ADODB::Connection &cn, const QString &Usuario)
{
    BorraFilasDeInstancia(cn, QStringLiteral("AUX_MV_CPTE"), Usuario);
}

void BorraFilasDeInstancia(ADODB::Connection &cn, const QString &tabla, const QString &Usuario)
{
    const Valor clave(Usuario.trimmed());
    cn.Execute(QStringLiteral("DELETE FROM %1 WHERE USUARIO = ? AND (INSTANCIA = ? OR INSTANCIA IS NULL)")
                   .arg(tabla),
               {clave, Valor(InstanciaPrograma())});
    // The ended instances are gathered first and deleted after the loop, so the table does not
    // change while it is being read.
    QStringList terminadas;
    auto rs = cn.Execute(
        QStringLiteral("SELECT DISTINCT INSTANCIA FROM %1 WHERE USUARIO = ? AND INSTANCIA IS NOT NULL")
            .arg(tabla),
        {clave});
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        const QString instancia = rs->Fields(0).Value().textoNoNulo();
        if (InstanciaTerminada(instancia))
            terminadas << instancia;
    }
    for (const QString &instancia : terminadas)
        cn.Execute(QStringLiteral("DELETE FROM %1 WHERE USUARIO = ? AND INSTANCIA = ?").arg(tabla),
                   {clave, Valor(instancia)});
}

bool TablaDeInstancia(const QString &tabla)
{
    for (const char *t : {"AUX_MV_CPTE", "V_MV_TROPA_AUX", "V_MV_TROPA_AUXTOT"})
        if (tabla.compare(QLatin1String(t), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void InsertaFila(ADODB::Connection &cn, const Columnas &columnas)
{
    InsertaFilaEn(cn, QStringLiteral("AUX_MV_CPTE"), columnas);
}

void InsertaFilaEn(ADODB::Connection &cn, const QString &tabla, const Columnas &columnas)
{
    FilaSql fila;
    // Callers leave this column out of their own. BorraFilasDeInstancia later finds the row by it.
    fila.valor("Instancia", Valor(InstanciaPrograma()));
    for (const auto &[columna, valor] : columnas)
        fila.valor(columna, valor);
    const ADODB::Sentencia s = fila.insercion(tabla);
    cn.Execute(s.texto, s.valores);
}

} // namespace PrintWork
