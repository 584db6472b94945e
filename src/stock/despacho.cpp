// The import dispatch data of a lot: the two modes, the origin's description and the ways out.
#include "stock/despacho.h"

#include "db/db_dll.h"
#include "lookup/def_qconsulta.h"
#include "platform/estado_global.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/tozijix2_campos.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"

#include <QRegularExpression>

namespace {

KD_GLOBAL(Stock::MostrarDespacho, g_mostrarDespacho, nullptr);
constexpr const char *GanchoMostrarDespacho = "Stock::mostrarFrmDespacho";
KD_GANCHO(GanchoMostrarDespacho, [] { return g_mostrarDespacho != nullptr; });

constexpr int TeclaF2Despacho = 113;
constexpr int TeclaF5Despacho = 116;
constexpr int AnchoOrigen = 4;

const QString TituloAtencionDespacho = QStringLiteral("Atención");

// The expiry date as the operator types it: dd/mm/yyyy, a real date.
bool esFechaVencimiento(const QString &texto)
{
    static const QRegularExpression forma(QStringLiteral("^[0-9]{1,2}/[0-9]{1,2}/[0-9]{4}$"));
    return forma.match(texto).hasMatch() && Regional::leerFecha(texto).has_value();
}

} // namespace

namespace Stock {

InfoDespacho::InfoDespacho()
{
    TxtFields = {{QStringLiteral("Origen"), {}, {}, AnchoOrigen, true},
                 {QStringLiteral("Despacho"), {}, {}, 25, true},
                 {QStringLiteral("Aduana"), {}, {}, 50, true}};
}

int InfoDespacho::IndiceCampo(const QString &DataField) const
{
    QStringList nombres;
    for (const Caja &c : TxtFields)
        nombres << c.DataField;
    return ToziJix2::BuscaCampo(DataField, nombres);
}

InfoDespacho::Caja &InfoDespacho::campo(const QString &DataField)
{
    return TxtFields.at(std::size_t(IndiceCampo(DataField)));
}

void InfoDespacho::AsignarDatos()
{
    campo(QStringLiteral("Despacho")).Text = Despacho.trimmed();
    campo(QStringLiteral("Origen")).Text = origen.trimmed();
    campo(QStringLiteral("Aduana")).Text = Aduana.trimmed();
    CampoValida(IndiceCampo(QStringLiteral("Origen")));
}

void InfoDespacho::TomarDatos()
{
    Despacho = campo(QStringLiteral("Despacho")).Text.trimmed();
    origen = campo(QStringLiteral("Origen")).Text.trimmed();
    Aduana = campo(QStringLiteral("Aduana")).Text.trimmed();
}

void InfoDespacho::InicializaDatos()
{
    Despacho.clear();
    origen.clear();
    Aduana.clear();
}

void InfoDespacho::Form_Load()
{
    Oculto = false;
    m_ultimo = 0;
    AsignarDatos();
    m_vencimiento = Aduana.compare(u"PERECEDERO", Qt::CaseInsensitive) == 0;
    Caja &numero = campo(QStringLiteral("Despacho"));
    Caja &caja = campo(QStringLiteral("Origen"));
    Caja &aduana = campo(QStringLiteral("Aduana"));
    CmdConsultarVisible = !m_vencimiento;
    caja.Visible = !m_vencimiento;
    aduana.Visible = !m_vencimiento;
    if (m_vencimiento) {
        LblNumero = QStringLiteral("Vencimiento");
        LblOrigen.clear();
        LblAduana.clear();
        caja.Text.clear();
        aduana.Text.clear();
        numero.Tag = QStringLiteral("FECHA");
        numero.MaxLength = 10;
    } else {
        LblNumero = QStringLiteral("Despacho Nro.");
        LblOrigen = QStringLiteral("Origen");
        LblAduana = QStringLiteral("Aduana");
        numero.Tag.clear();
        numero.MaxLength = 25;
    }
}

void InfoDespacho::CampoValida(int Index)
{
    if (Index < 0 || std::size_t(Index) >= TxtFields.size())
        return;
    const Caja &caja = TxtFields[std::size_t(Index)];
    if (caja.DataField.compare(u"Origen", Qt::CaseInsensitive) != 0)
        return;
    const QString codigo = caja.Text.trimmed();
    if (codigo.isEmpty())
        return;
    // The code in its stored form (right-aligned in four characters), bound to the query.
    QString sql = QStringLiteral("SELECT TOP 1 Descripcion FROM v_ta_origen WHERE IdOrigen = ?");
    ADODB::Recordset rs;
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(ToziJix2::CodigoFormateado(codigo, AnchoOrigen))});
    if (rs.State() == ADODB::adStateOpen && !rs.Bof() && !rs.Eof())
        LblDesc = ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("Descripcion")).Value()).textoNoNulo();
    else
        LblDesc.clear();
}

void InfoDespacho::CmdAceptar_Click()
{
    TomarDatos();
    CampoValida(IndiceCampo(QStringLiteral("Origen")));
    if (!m_vencimiento) {
        if (origen.isEmpty() || Despacho.isEmpty() || Aduana.isEmpty()) {
            Dialogos::MsgBox(QStringLiteral("Debe completar todos los campos"), vbInformation,
                             TituloAtencionDespacho);
            return;
        }
    } else {
        // In place of taking any text: the expiry date must read as a date.
        origen.clear();
        Aduana.clear();
        if (!esFechaVencimiento(Despacho)) {
            Dialogos::MsgBox(QStringLiteral("Debe completar la fecha de vencimiento"), vbInformation,
                             TituloAtencionDespacho);
            return;
        }
    }
    Oculto = true;
}

void InfoDespacho::CmdCancelar_Click()
{
    InicializaDatos();
    Oculto = true;
}

bool InfoDespacho::CmdConsultar_Click()
{
    QString tabla = QStringLiteral("v_ta_origen"), descripcion, clave, otra;
    Def_QConsulta::ConsultaTabla(tabla, descripcion, clave, otra, true, QString());
    campo(QStringLiteral("Origen")).Text = clave.trimmed();
    return true;
}

bool InfoDespacho::Form_KeyDown(int KeyCode)
{
    if (KeyCode == TeclaF2Despacho) {
        CmdAceptar_Click();
        return false;
    }
    if (KeyCode == TeclaF5Despacho && !m_vencimiento)
        return CmdConsultar_Click();
    return false;
}

MostrarDespacho fijarMostrarFrmDespacho(MostrarDespacho mostrar)
{
    return std::exchange(g_mostrarDespacho, mostrar);
}

void MostrarFrmDespacho(InfoDespacho &d)
{
    if (!g_mostrarDespacho) {
        EstadoGlobal::faltaGancho(GanchoMostrarDespacho);
        return;
    }
    g_mostrarDespacho(d);
}

} // namespace Stock
