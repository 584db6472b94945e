// The quick customer and supplier entry dialog without its window.

#include "customers/frmclieventual.h"

#include "customers/modcuitafip.h"
#include "db/db_dll.h"
#include "document/numeracion/ast_valores.h"
#include "document/servicios/tipos_documento.h"
#include "lookup/def_qconsulta.h"
#include "lookup/lib_clscons3.h"
#include "platform/estado_global.h"
#include "platform/servicios.h"
#include "platform/teclas_vb.h"
#include "platform/textos.h"
#include "platform/tozijix2.h"
#include "platform/tozijix2_campos.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/avisoprogreso.h"
#include "util/errores.h"
#include "util/soporte.h"
#include "util/texto_guardable.h"

#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

// Program names for which Form_Load disables CmdAceptar, when one of them is the name of the
// running executable.
KD_GLOBAL(QStringList, g_programasSinAltaHabitual);
// The session was told that the register cannot be consulted (each quick entry is a fresh dialog).
KD_GLOBAL(bool, g_padronNoDisponibleAvisado, false);

// Shown in a detail label while no description is known. CmdValidaCuit_Click also compares
// lblDetalle[1] with it to see whether the province was found, so the labels and that test must
// use the same text.
const QString Puntos = QStringLiteral("...");
const QString SinAltaHabitual = QStringLiteral("segun configuracion NO PERMITIDO ALTA DE CLIENTE HABITUAL");

QString textoColumna(ADODB::Recordset &rs, const char *columna)
{
    return rs.Fields(QString::fromLatin1(columna)).Value().textoNoNulo();
}

// The register's province ids (idProvincia) and names, and the province of TA_ESTADOS (the reference
// data's code and name) each stands for.
struct ProvinciaPadron {
    const char *codigoPadron;
    std::initializer_list<const char *> nombres;
    const char *codigo;
    const char *descripcion;
};
// The City must stay the first row, because CmdValidaCuit_Click recognises it by its address. The
// register's ids and the table's codes are different series: id 0 is code 2, id 3 is code 4. Names
// appear with and without accents since the comparison ignores case but not accents.
const ProvinciaPadron ProvinciasPadron[] = {
    {"0",
     {"CIUDAD AUTONOMA BUENOS AIRES", "Ciudad Autónoma de Buenos Aires", "Ciudad Autonoma de Buenos Aires",
      "CAPITAL FEDERAL"},
     "2",
     "CIUDAD DE BUENOS AIRES"},
    {"1", {"Buenos Aires"}, "1", "BUENOS AIRES"},
    {"2", {"Catamarca"}, "3", "CATAMARCA"},
    {"3", {"Córdoba", "Cordoba"}, "4", "CORDOBA"},
    {"4", {"Corrientes"}, "5", "CORRIENTES"},
    {"5", {"Entre Ríos", "Entre Rios"}, "8", "ENTRE RIOS"},
    {"6", {"Jujuy"}, "10", "JUJUY"},
    {"7", {"Mendoza"}, "13", "MENDOZA"},
    {"8", {"La Rioja"}, "12", "LA RIOJA"},
    {"9", {"Salta"}, "17", "SALTA"},
    {"10", {"San Juan"}, "18", "SAN JUAN"},
    {"11", {"San Luis"}, "19", "SAN LUIS"},
    {"12", {"Santa Fe"}, "21", "SANTA FE"},
    {"13", {"Santiago del Estero"}, "22", "SANTIAGO DEL ESTERO"},
    {"14", {"Tucumán", "Tucuman"}, "24", "TUCUMAN"},
    {"16", {"Chaco"}, "6", "CHACO"},
    {"17", {"Chubut"}, "7", "CHUBUT"},
    {"18", {"Formosa"}, "9", "FORMOSA"},
    {"19", {"Misiones"}, "14", "MISIONES"},
    {"20", {"Neuquén", "Neuquen"}, "15", "NEUQUEN"},
    {"21", {"La Pampa"}, "11", "LA PAMPA"},
    {"22", {"Río Negro", "Rio Negro"}, "16", "RIO NEGRO"},
    {"23", {"Santa Cruz"}, "20", "SANTA CRUZ"},
    {"24",
     {"Tierra del Fuego", "Tierra del Fuego, Antártida e Islas del Atlántico Sur",
      "Tierra del Fuego, Antartida e Islas del Atlantico Sur"},
     "23",
     "TIERRA DEL FUEGO"},
};

// The register's province (its id or one of its names) in the table; null when it is none.
const ProvinciaPadron *provinciaPadron(const QString &texto)
{
    // Ids are compared as texts, so "1" finds Buenos Aires but "01" finds nothing. The pointer
    // returned leads into the constant table: it stays valid and is not to be freed.
    for (const ProvinciaPadron &p : ProvinciasPadron) {
        if (texto.compare(QString::fromUtf8(p.codigoPadron), Qt::CaseInsensitive) == 0)
            return &p;
        for (const char *n : p.nombres)
            if (texto.compare(QString::fromUtf8(n), Qt::CaseInsensitive) == 0)
                return &p;
    }
    return nullptr;
}

// The first row of a read-only query with bound values; false (the recordset closed) when none.
bool primeraFila(const QString &sql, const QList<Valor> &valores, ADODB::Recordset &rs)
{
    QString s = sql;
    gDB_Dll().AbrirRecordsetConParametros(s, rs, valores);
    // A hit leaves the recordset open on its row; the caller reads it and then closes it.
    if (rs.State() == ADODB::adStateOpen && !rs.Eof())
        return true;
    gDB_Dll().CierraRecordset(rs);
    return false;
}

} // namespace

// Replaces the whole list. A dialog already loaded is not changed, because the list is read in
// Form_Load.
void fijarProgramasSinAltaHabitual(const QStringList &programas)
{
    g_programasSinAltaHabitual = programas;
}

const QStringList &programasSinAltaHabitual()
{
    return g_programasSinAltaHabitual;
}

const std::array<int, EstadoCliEventual::CantidadCampos> &EstadoCliEventual::OrdenCampos()
{
    // The order in which the keys walk through the fields, which is also the order KeyDown and
    // avanzar search. A field left out of it would keep the focus, as neither would find a place
    // to move on from.
    static const std::array<int, CantidadCampos> orden = {iNumeroDocumento, iContacto, iFantasia,  iCalle,
                                                          iLocalidad,       iCPostal,  iProvincia, iIva,
                                                          iDocumentoTipo,   iMail,     iFax};
    return orden;
}

EstadoCliEventual::EstadoCliEventual()
{
    txtfields.resize(CantidadCampos);
    auto define = [&](int i, const char *dataField, const char *caption, int largo, const char *tag = "",
                      const char *tip = "") {
        // Tag names the table Consultar opens for the field, and an empty one means it has none.
        // Captions and tips are read as UTF-8 because some hold accents, which fromLatin1 would
        // split into two characters.
        Campo &c = txtfields[std::size_t(i)];
        c.DataField = QString::fromLatin1(dataField);
        c.Caption = QString::fromUtf8(caption);
        c.MaxLength = largo;
        c.Tag = QString::fromLatin1(tag);
        c.ToolTipText = QString::fromUtf8(tip);
    };
    define(iNumeroDocumento, "NUMERO_DOCUMENTO", "CUIT / DNI", 13, "", "Número de Documento");
    define(iContacto, "CONTACTO", "Nombre", 150);
    define(iFantasia, "FANTASIA", "Fantasia", 150);
    define(iCalle, "CALLE", "Domicilio", 150, "", "Calle");
    define(iLocalidad, "LOCALIDAD", "Localidad", 150, "", "Localidad");
    define(iCPostal, "CPOSTAL", "CP", 4, "ta_codigospostales");
    define(iProvincia, "PROVINCIA", "Codigo Prov.", 4, "TA_ESTADOS");
    define(iIva, "IVA", "Cond. de IVA:", 4, "TA_CONDIVA", "Condición de I.V.A.");
    define(iDocumentoTipo, "DOCUMENTOTIPO", "Tipo Doc.", 4, "TA_TIPODOCUMENTO");
    define(iMail, "MAIL", "E - MAIL.........:", 150, "", "EMAIL");
    define(iFax, "FAX", "Tel / Celular..:", 150, "", "Celular");
    // CampoValida writes the document type's description into slot 0, the province's into slot 1
    // and the IVA condition's into slot 3.
    lblDetalle.fill(Puntos);
    CmdEventual.Caption = QStringLiteral("[F3] Cliente Eventual");
    CmdAceptar.Caption = QStringLiteral("[F2] Cliente Habitual");
    CmdSoloAceptar.Caption = QStringLiteral("ACEPTAR");
    cmdConsultar.Caption = QStringLiteral("[F5]  Consultar");
}

int EstadoCliEventual::IndiceCampo(const QString &dataField) const
{
    // Only the name asked for is trimmed, and case is ignored. The -1 for an unknown name makes
    // campo return an empty text and setCampo do nothing.
    for (std::size_t i = 0; i < txtfields.size(); ++i)
        if (txtfields[i].DataField.compare(dataField.trimmed(), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QString EstadoCliEventual::campo(const QString &dataField) const
{
    const int i = IndiceCampo(dataField);
    return i >= 0 ? txtfields[std::size_t(i)].Text : QString();
}

void EstadoCliEventual::setCampo(const QString &dataField, const QString &texto)
{
    const int i = IndiceCampo(dataField);
    if (i >= 0)
        txtfields[std::size_t(i)].Text = texto;
}

bool EstadoCliEventual::altaSoloEventuales() const
{
    // Only "SI", in any case and with blanks around it, turns the restriction on; any other text,
    // an empty one included, leaves it off.
    return ModGlobal::Cfg(QStringLiteral("AltaClientesSoloEventuales"))
               .trimmed()
               .compare(u"SI", Qt::CaseInsensitive) == 0;
}

void EstadoCliEventual::Form_Load()
{
    // The entry starts at IVA condition 1. Validating it at once fills its description and, when
    // the code exists, proposes the CUIT document type.
    txtfields[iIva].Text = QStringLiteral("1");
    CampoValida(iIva);
    if (EsDesdeMaestro) {
        Caption = QStringLiteral("Cliente | Cliente Eventual");
        // Both flags are false: the button is hidden, and F3 does nothing either because Tecla
        // tests Enabled.
        CmdEventual = {QStringLiteral("[F3] Cliente Eventual"), false, false};
        CmdAceptar.Caption = QStringLiteral("[F2] Aceptar");
    } else {
        CmdEventual.Visible = CmdEventual.Enabled = true;
        if (esCliente) {
            Caption = QStringLiteral("Cliente | Cliente Eventual");
            CmdEventual.Caption = QStringLiteral("[F3] Cliente Eventual");
            CmdAceptar.Caption = QStringLiteral("[F2] Cliente Habitual");
            if (altaSoloEventuales()) {
                CmdAceptar.Enabled = false;
                LblProceso = SinAltaHabitual;
            }
        } else {
            Caption = QStringLiteral("Carga de Datos de Proveedores");
            CmdEventual.Caption = QStringLiteral("[F3] Proveedor Eventual");
            CmdAceptar.Caption = QStringLiteral("[F2] Proveedor Habitual");
        }
        // The list can only take the button away. A match never enables it, so the order relative
        // to the setting above does not matter.
        const QString programa = ToziJix2::NombreEjecutable();
        for (const QString &p : programasSinAltaHabitual())
            if (programa.compare(p.trimmed(), Qt::CaseInsensitive) == 0)
                CmdAceptar.Enabled = false;
    }
    CmdSoloAceptar.Visible = false;
}

void EstadoCliEventual::Form_Activate()
{
    if (altaSoloEventuales()) {
        CmdAceptar.Enabled = false;
        LblProceso = SinAltaHabitual;
    }
}

void EstadoCliEventual::mensaje(const QString &texto)
{
    // The white background marks notices of the register lookup; it is reset here so that a
    // validation error does not keep the look of an earlier notice.
    AvisosProgreso::actual().CartelCerrar();
    LblProceso = texto;
    LblProcesoFondoBlanco = false;
}

bool EstadoCliEventual::existe(const QString &tabla, const QString &columna, const QString &valor,
                               ADODB::Recordset &rs)
{
    // Names cannot be bound as parameters, so tabla and columna go into the SQL text itself and
    // must be names fixed in the code, as in the calls here. Both sides are trimmed because codes
    // may be stored padded: "1" finds "   1". After true the caller closes rs.
    return primeraFila(QStringLiteral("SELECT * FROM %1 WHERE LTRIM(RTRIM(%2)) = ?").arg(tabla, columna),
                       {Valor(valor.trimmed())}, rs);
}

// Checks one field when it is left and reports through Invalido, which KeyDown reads right after
// the call. Empty fields are accepted. A known code fills its description label; an unknown
// province, IVA condition or document type sets Invalido, while an unknown postal code passes
// without a message.
void EstadoCliEventual::CampoValida(int Index)
{
    Invalido = false;
    if (Index < 0 || Index >= CantidadCampos)
        return;
    const QString texto = txtfields[std::size_t(Index)].Text.trimmed();
    // The untrimmed text is tested, since trimming drops tabs and line breaks at the ends and the
    // test would not see them.
    if (ModGlobal::TieneCaracterDeControl(txtfields[std::size_t(Index)].Text)) {
        Invalido = true;
        mensaje(ModGlobal::MensajeCaracterDeControl);
        return;
    }
    ADODB::Recordset rs;
    switch (Index) {
    case iNumeroDocumento:
        if (texto.isEmpty())
            return;
        CmdValidaCuit_Click();
        // The lookup clears gCodigo and sets it again when a supplier with this number exists.
        // Such a supplier needs no new account, so the two creation buttons give way to ACEPTAR;
        // otherwise they come back.
        CmdAceptar.Visible = CmdEventual.Visible = gCodigo.isEmpty();
        CmdSoloAceptar.Visible = !gCodigo.isEmpty();
        return;
    case iProvincia:
        if (texto.isEmpty())
            return;
        if (existe(QStringLiteral("TA_ESTADOS"), QStringLiteral("Codigo"), texto, rs)) {
            lblDetalle[1] = textoColumna(rs, "Descripcion");
        } else {
            lblDetalle[1] = Puntos;
            Invalido = true;
            mensaje(QStringLiteral("La Provincia ingresada no existe"));
        }
        break;
    case iIva:
        if (texto.isEmpty()) {
            lblDetalle[3] = Puntos;
            return;
        }
        if (existe(QStringLiteral("TA_CONDIVA"), QStringLiteral("Codigo"), texto, rs)) {
            lblDetalle[3] = textoColumna(rs, "Descripcion");
            // This replaces whatever type was there: condition 3 proposes type 3, any other the
            // CUIT type. Code that wants another type has to set it after validating the
            // condition, as CmdValidaCuit_Click does.
            txtfields[iDocumentoTipo].Text =
                texto == u"3" ? QStringLiteral("3") : ModGlobal::CodigoTipoDocumentoCuit().trimmed();
        } else {
            lblDetalle[3] = Puntos;
            Invalido = true;
            mensaje(QStringLiteral("La condicion de Iva ingresada no existe"));
        }
        break;
    case iDocumentoTipo:
        if (texto.isEmpty()) {
            lblDetalle[0] = Puntos;
            return;
        }
        if (existe(QStringLiteral("TA_TIPODOCUMENTO"), QStringLiteral("Codigo"), texto, rs)) {
            lblDetalle[0] = textoColumna(rs, "Descripcion");
        } else {
            lblDetalle[0] = Puntos;
            Invalido = true;
            mensaje(QStringLiteral("El tipo de documento ingresado no existe"));
        }
        break;
    case iCPostal:
        if (texto.isEmpty())
            return;
        if (existe(QStringLiteral("ta_codigospostales"), QStringLiteral("cp"), texto, rs)) {
            const QString localidad = textoColumna(rs, "Localidad");
            // A typed postal code only completes what is blank: a locality or province already
            // entered stays. Picking the code in Consultar replaces both.
            if (txtfields[iLocalidad].Text.trimmed().isEmpty() && !localidad.trimmed().isEmpty())
                txtfields[iLocalidad].Text = localidad;
            if (txtfields[iProvincia].Text.trimmed().isEmpty())
                txtfields[iProvincia].Text = textoColumna(rs, "idProvincia");
        }
        break;
    default:
        return;
    }
    // The early returns above happen before rs is opened, so this one close serves the branches
    // that ran a query.
    gDB_Dll().CierraRecordset(rs);
}

void EstadoCliEventual::GotFocus(int Index)
{
    if (Index < 0 || Index >= CantidadCampos)
        return;
    IndiceFoco = IndiceConsulta = Index;
    // Arms the check made on leaving. KeyDown validates and disarms, so the Validate that comes
    // with the change of focus does not repeat the check, which for the number would mean a second
    // register lookup.
    m_armado[std::size_t(Index)] = true;
    // The number has no table in its Tag, but Consultar has a search of its own for it.
    cmdConsultar.Enabled = Index == iNumeroDocumento || !txtfields[std::size_t(Index)].Tag.isEmpty();
}

void EstadoCliEventual::avanzar(int Index)
{
    const auto &orden = OrdenCampos();
    for (std::size_t i = 0; i < orden.size(); ++i)
        if (orden[i] == Index) {
            // The remainder takes the last field back to the first: after iFax comes
            // iNumeroDocumento.
            IndiceFoco = orden[(i + 1) % orden.size()];
            return;
        }
}

// True means that the key left the field and IndiceFoco names the next one. A key that does not
// leave a field, or a field found invalid, gives false and the focus stays.
bool EstadoCliEventual::KeyDown(int Index, int CodigoTecla)
{
    if (Index < 0 || Index >= CantidadCampos || !ToziJix2::TeclaSalidaCampo(CodigoTecla))
        return false;
    CampoValida(Index);
    // Disarmed even when the check failed: its message is already shown, and Validate would
    // produce it again.
    m_armado[std::size_t(Index)] = false;
    if (Invalido)
        return false;
    if (CodigoTecla == TeclasVB::TeclaArriba) {
        const auto &orden = OrdenCampos();
        // The index is unsigned, so the size is added before one is taken off; from place 0 the
        // step back then lands on the last place instead of wrapping to a huge number.
        for (std::size_t i = 0; i < orden.size(); ++i)
            if (orden[i] == Index)
                IndiceFoco = orden[(i + orden.size() - 1) % orden.size()];
    } else {
        avanzar(Index);
    }
    return true;
}

void EstadoCliEventual::Validate(int Index)
{
    if (Index < 0 || Index >= CantidadCampos || !m_armado[std::size_t(Index)])
        return;
    CampoValida(Index);
    m_armado[std::size_t(Index)] = false;
}

// True tells that the key belongs to the dialog, even when its button is disabled and nothing ran.
bool EstadoCliEventual::Tecla(int tecla)
{
    switch (tecla) {
    case Qt::Key_F2:
        if (CmdAceptar.Enabled)
            CmdAceptar_Click();
        return true;
    case Qt::Key_F3:
        if (CmdEventual.Enabled)
            CmdEventual_Click();
        return true;
    case Qt::Key_F5:
        Consultar();
        return true;
    case Qt::Key_F7:
        CmdValidaCuit_Click();
        return true;
    case Qt::Key_Escape:
        CmdCancelar_Click();
        return true;
    default:
        return false;
    }
}

void EstadoCliEventual::Consultar()
{
    // GotFocus sets this index, while IndiceFoco is also moved by the keys and by failed checks.
    // It therefore names the field the clerk was last in, even if the focus has since gone to the
    // button.
    const int i = IndiceConsulta;
    if (i < 0 || i >= CantidadCampos)
        return;
    ModGlobal::Trampa t(QStringLiteral("Consultar"));
    Campo &c = txtfields[std::size_t(i)];
    bool fin = false;
    if (i == iNumeroDocumento) {
        t.paso([&] {
            // The search runs on the opposite list, suppliers while a customer is entered and
            // customers while a supplier is, and only the number of the chosen row is taken over.
            Lib_ClsCons3 &l = gLib_ClsCons3();
            l.CampoDevuelto = QStringLiteral("NUMERO_DOCUMENTO");
            QString busqueda, condicion;
            l.ConsultaSearch(esCliente
                                 ? QStringLiteral("SELECT RAZON_SOCIAL,NUMERO_DOCUMENTO FROM VT_PROVEEDORES ")
                                 : QStringLiteral("SELECT RAZON_SOCIAL,NUMERO_DOCUMENTO FROM VT_CLIENTES "),
                             l.CmpsDevueltos, QString(), busqueda, condicion);
            const QString elegido = l.ValorDevuelto.textoNoNulo();
            if (elegido.isEmpty())
                fin = true;
            else
                c.Text = elegido;
        });
        if (fin || !t.ok())
            return;
    }
    // The number's own search ends here as well: its Tag is empty, so the chosen number stays in
    // the field and no table is opened.
    if (c.Tag.isEmpty())
        return;
    QString elegido, descripcion;
    t.paso([&] {
        QString tabla = c.Tag, display, clave, otra;
        Def_QConsulta::ConsultaTabla(tabla, display, clave, otra, true, QString());
        elegido = clave.trimmed();
        descripcion = otra;
    });
    // An empty key means that nothing was picked, and the field keeps what it held.
    if (!t.ok() || elegido.isEmpty())
        return;
    // The picked code brings its province and locality, replacing what was typed. This has to come
    // before the Enter below, whose validation only fills fields that are still blank.
    if (c.Tag.compare(u"ta_codigospostales", Qt::CaseInsensitive) == 0) {
        t.paso([&] {
            c.Text = elegido;
            ADODB::Recordset rs;
            if (existe(QStringLiteral("ta_codigospostales"), QStringLiteral("cp"), elegido, rs)) {
                txtfields[iProvincia].Text = textoColumna(rs, "idProvincia").trimmed();
                txtfields[iLocalidad].Text = textoColumna(rs, "Localidad");
                gDB_Dll().CierraRecordset(rs);
                CampoValida(iProvincia);
            }
        });
        if (!t.ok())
            return;
    }
    t.paso([&] {
        c.Text = elegido;
        // The choice is treated as if it had been typed and ended with Enter, so it passes the
        // same validation and the focus moves on.
        KeyDown(i, TeclasVB::TeclaEnter);
    });
}

// ---- Buttons ---------------------------------------------------------------------------------------

// ---- The account creation ------------------------------------------------------------------------

namespace {

bool hayFila(ADODB::Connection &cn, const QString &sql, const QList<Valor> &valores)
{
    // A missing recordset counts as no row.
    const auto rs = cn.Execute(sql, valores);
    return rs && !rs->Eof();
}

// A blank setting or one of "0": "1"; the code four wide with blanks in front.
QString codigoPorDefecto(const QString &clave)
{
    QString v = ModGlobal::Cfg(clave).trimmed();
    if (v.isEmpty() || v == u"0")
        v = QStringLiteral("1");
    return ToziJix2::CodigoFormateado(v);
}

// Code 1 in the four-wide form with blanks in front; new accounts take it where no other code is
// given, and as their country.
const QString UnoCuatro = QStringLiteral("   1");

// The price class is a number: a blank one is class 0.
Valor claseDePrecio(const QString &texto)
{
    return Valor(int(Valor::Val(texto.trimmed())));
}

} // namespace

// Returns the first free code under the title: the title, then a number filled with zeros to the
// full code length L. With title "112" and L 7 there is room for four digits, so number 42 gives
// "1120042". It must run inside the caller's transaction, which holds its locks until the code is
// inserted. The result stays empty unless the last step finds a free code.
QString EstadoCliEventual::UltimoClienteProveedor(const QString &Titulo, bool Proveedor)
{
    ModGlobal::Trampa t(QStringLiteral("UltimoClienteProveedor"));
    int L = 0;
    qsizetype P = 0;
    double numero = 0;
    QString resultado;
    ADODB::Connection &cn = gDB_Dll().gCnn();
    // The title is escaped for LIKE, so a wildcard character in it stands for itself, and the
    // added % then matches whatever follows the title.
    const QString patron = DB_Dll::TextoParaLike(Titulo) + u'%';
    t.paso([] { ast::CargaDigitosPlanCuentas(); });
    t.paso([] { ast::CargaPosicionesPlanCuentas(); });
    t.paso([&] { L = ast::LargoCodigoCuentaNueva(); });
    t.paso([&] { P = Titulo.trimmed().size(); });
    // Update locks exclude each other, so where the title has accounts another station doing the
    // same waits here until this transaction ends, and then counts the new account too. Without
    // the wait both could choose the same number.
    t.paso([&] {
        // The accounts under the title stay locked to the end of the caller's transaction.
        cn.Execute(
            QStringLiteral("SELECT CODIGO FROM MA_CUENTAS WITH (UPDLOCK, ROWLOCK) WHERE CODIGO LIKE ?") +
                DB_Dll::EscapeLike,
            {Valor(patron)});
    });
    t.paso([&] {
        // The highest number among the codes, not the code that sorts highest as text ("P99" sorts
        // above "P100").
        const QString vista = Proveedor ? QStringLiteral("VT_PROVEEDORES") : QStringLiteral("VT_CLIENTES");
        const auto rs = cn.Execute(QStringLiteral("SELECT CODIGO FROM ") + vista +
                                       QStringLiteral(" WHERE CODIGO LIKE ?") + DB_Dll::EscapeLike,
                                   {Valor(patron)});
        // The title's characters are cut off and the rest is read as a number: under title "P",
        // the codes "P99" and "P100" give 99 and 100, and the next is 101. With no accounts yet
        // the highest stays 0 and numbering starts at 1.
        double mayor = 0;
        for (; rs && !rs->Eof(); rs->MoveNext())
            mayor =
                std::max(mayor, Valor::Val(ToziJix2::ValorNoNulo(rs->Fields(QStringLiteral("CODIGO")).Value())
                                               .texto()
                                               .trimmed()
                                               .mid(P)));
        numero = mayor + 1;
    });
    t.paso([&] {
        // A title longer than the full code leaves no room for a number. The error ends this step,
        // the result stays empty, and agregarCuenta then writes nothing.
        const qsizetype ceros = L - P;
        if (ceros < 0)
            throw ErrorVB(5, QStringLiteral("Llamada a procedimiento o argumento no válidos"));
        // Zeros only widen a number: one that already fills the room, or exceeds it, is used
        // whole. The fixed format keeps exponents out of the code. The check runs on MA_CUENTAS,
        // not on the view counted above, because a code may belong to an account that the view
        // does not list.
        for (;; numero += 1) {
            QString cifras = QString::number(std::nearbyint(numero), 'f', 0);
            if (cifras.size() < ceros)
                cifras = QString(ceros - cifras.size(), u'0') + cifras;
            // A code another kind of account or another station holds is passed over.
            if (!hayFila(cn, QStringLiteral("SELECT CODIGO FROM MA_CUENTAS WHERE CODIGO = ?"),
                         {Valor(Titulo + cifras)})) {
                resultado = Titulo + cifras;
                return;
            }
        }
    });
    return resultado;
}

QString EstadoCliEventual::codigoPorDocumento(bool proveedor, const QString &numero)
{
    // The number as typed, then in its other form: a dashed CUIT without its marks, anything else
    // with the dashes of a CUIT put in.
    QString otro;
    // Thirteen characters is the length of a dashed CUIT: "20-12345678-9" is also tried as
    // "20123456789", and "20123456789" also as "20-12345678-9".
    if (numero.size() == 13)
        otro = ToziJix2::QuitaCaracteres(numero, u'-', u'/', u'.');
    else
        otro = numero.left(2) + u'-' + numero.mid(2, 8) + u'-' + numero.right(1);
    const QString sql = QStringLiteral("SELECT CODIGO FROM ") +
                        (proveedor ? QStringLiteral("VT_PROVEEDORES") : QStringLiteral("VT_CLIENTES")) +
                        QStringLiteral(" WHERE NUMERO_DOCUMENTO = ?");
    // The number as typed is tried first, so an account stored in that form wins over one stored
    // in the other.
    for (const QString &n : {numero, otro}) {
        const auto rs = gDB_Dll().gCnn().Execute(sql, {Valor(n)});
        if (rs && !rs->Eof())
            return ToziJix2::ValorNoNulo(rs->Fields(QStringLiteral("CODIGO")).Value()).texto();
    }
    return {};
}

// Ends with gCodigo naming the account to use, either one that already has the typed number or the
// one just written. With generico the account is the shared one for occasional customers or
// suppliers: it gets a fixed name and fillers in place of most typed fields. A database error is
// shown and gCodigo is left as it was.
void EstadoCliEventual::agregarCuenta(bool proveedor, bool generico)
{
    const auto f = [&](int i) { return txtfields[std::size_t(i)].Text; };
    const auto blanco = [](const QString &t) { return t.trimmed().isEmpty(); };
    if (!generico && !textosGuardables())
        return;
    const QString nombre = !generico   ? f(iContacto)
                           : proveedor ? QStringLiteral("Proveedores Varios")
                                       : QStringLiteral("Consumidor Final");
    ADODB::Connection &cn = gDB_Dll().gCnn();
    QString codigo;
    try {
        // The lookup, the numbering and both inserts share this transaction.
        // UltimoClienteProveedor depends on that: its locks must last until the new code is
        // stored.
        ADODB::Transaccion tx(cn);
        // The shared account is never looked up by the typed number, and an empty number looks up
        // nothing.
        const QString numero = f(iNumeroDocumento).trimmed();
        if (!generico && !numero.isEmpty()) {
            const QString existente = codigoPorDocumento(proveedor, numero);
            if (!existente.isEmpty()) {
                // Nothing has been written at this point; the commit merely ends the transaction
                // before the existing account is used.
                tx.commit();
                gCodigo = existente;
                return;
            }
        }
        codigo = UltimoClienteProveedor(
            proveedor ? ModGlobal::gTituloProveedores : ModGlobal::gTituloClientes, proveedor);
        // No code could be formed, so the method leaves before any insert, without a commit.
        if (codigo.isEmpty())
            return;

        ADODB::Guion guion;
        guion.append(
            {QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DV, DESCRIPCION, TITULO, AJUSTE, INDICE, "
                            "LIBRO_IVA_COMPRAS, LIBRO_IVA_VADOZA, BIENES, TIPOVISTA, CAJAYBANCO) "
                            "VALUES (?, 0, ?, 0, 0, 0, 0, 1, 0, ?, 0)"),
             {Valor(codigo), Valor(nombre), Valor(proveedor ? QStringLiteral("PR") : QStringLiteral("CL"))}});

        const QString provincia =
            blanco(f(iProvincia)) ? UnoCuatro : ToziJix2::CodigoFormateado(f(iProvincia));
        const QString tipo = blanco(f(iDocumentoTipo)) ? UnoCuatro : f(iDocumentoTipo);
        const QString iva = blanco(f(iIva)) ? UnoCuatro : f(iIva);
        // «Tel / Celular» is the account's phone, which the documents' headers show, and its mobile
        // (FAX, the number the messages go to).
        QList<Valor> v;
        if (!proveedor) {
            // The values follow the column order of the INSERT below, one for each of its
            // seventeen marks, so a column added there needs its value at the same place here. The
            // typed name has already gone to DESCRIPCION in MA_CUENTAS; CONTACTO takes the
            // iFantasia field. The street field accepts 150 characters, but it is cut to 50 for
            // CALLE.
            v = {Valor(codigo),
                 Valor(generico ? QString() : f(iFantasia)),
                 Valor(ToziJix2::CodigoFormateado(ModGlobal::Cfg(QStringLiteral("CondicionVentaDefault")))),
                 Valor(ModGlobal::Cfg(QStringLiteral("CUVX_LISTAPR"))),
                 claseDePrecio(ModGlobal::Cfg(QStringLiteral("ClaseDePrecioDefault"))),
                 Valor(ToziJix2::CodigoFormateado(ModGlobal::Cfg(QStringLiteral("MotivoVadozaDefault")))),
                 Valor(generico || blanco(f(iCalle)) ? QStringLiteral(".")
                                                     : ToziJix2::CortaTexto(f(iCalle), 50)),
                 Valor(generico || blanco(f(iCPostal)) ? QStringLiteral("1") : f(iCPostal)),
                 Valor(generico || blanco(f(iLocalidad)) ? QStringLiteral(".") : f(iLocalidad)),
                 Valor(provincia),
                 Valor(UnoCuatro),
                 Valor(generico ? QStringLiteral("3") : tipo),
                 Valor(generico ? QStringLiteral("99999999995") : f(iNumeroDocumento)),
                 Valor(generico ? QStringLiteral("3") : iva),
                 Valor(generico ? QString() : f(iMail)),
                 Valor(generico ? QString() : f(iFax).trimmed()),
                 Valor(generico ? QString() : f(iFax).trimmed())};
            guion.append(
                {QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, CONTACTO, IDCOND_CPRA_VTA, IdLISTA, "
                                "CLASE, IDMOTIVOVTA, CALLE, CPOSTAL, LOCALIDAD, PROVINCIA, PAIS, "
                                "DOCUMENTO_TIPO, NUMERO_DOCUMENTO, IVA, MAIL, FAX, Telefono, BLOQUEO, "
                                "Dada_De_Baja) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '0', 0)"),
                 v});
        } else {
            const auto oPunto = [&](int i) {
                return generico || f(i).isEmpty() ? QStringLiteral(".") : f(i);
            };
            // Seventeen values again, but here FCC_Sin_OC is a literal 1 after the fifteenth mark,
            // so the two phone values fill the marks behind it. Suppliers get an empty price list
            // and price class 0, and the purchase settings replace the sales ones.
            v = {Valor(codigo),
                 Valor(oPunto(iFantasia)),
                 Valor(codigoPorDefecto(QStringLiteral("CondicionCompraDefault"))),
                 Valor(QString()),
                 claseDePrecio(QString()),
                 Valor(codigoPorDefecto(QStringLiteral("MotivoComprasDefault"))),
                 Valor(generico || f(iCalle).isEmpty() ? QStringLiteral(".")
                                                       : ToziJix2::CortaTexto(f(iCalle), 50)),
                 Valor(generico || f(iCPostal).isEmpty() ? QStringLiteral("1") : f(iCPostal)),
                 Valor(oPunto(iLocalidad)),
                 Valor(generico ? UnoCuatro : provincia),
                 Valor(UnoCuatro),
                 Valor(generico ? UnoCuatro : tipo),
                 Valor(generico                        ? QStringLiteral("11111")
                       : f(iNumeroDocumento).isEmpty() ? QStringLiteral("111")
                                                       : f(iNumeroDocumento)),
                 Valor(generico ? UnoCuatro : iva),
                 Valor(generico ? QString() : f(iMail)),
                 Valor(generico ? QString() : f(iFax).trimmed()),
                 Valor(generico ? QString() : f(iFax).trimmed())};
            guion.append(
                {QStringLiteral(
                     "INSERT INTO MA_CUENTASADIC (CODIGO, CONTACTO, IDCOND_CPRA_VTA, IdLISTA, "
                     "CLASE, IdMotivoCpra, CALLE, CPOSTAL, LOCALIDAD, PROVINCIA, PAIS, "
                     "DOCUMENTO_TIPO, NUMERO_DOCUMENTO, IVA, MAIL, FCC_Sin_OC, fax, Telefono, BLOQUEO, "
                     "Dada_De_Baja) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, '0', 0)"),
                 v});
        }
        // Additional data left by an account removed without it is not written again.
        if (hayFila(cn, QStringLiteral("SELECT CODIGO FROM MA_CUENTASADIC WHERE CODIGO = ?"),
                    {Valor(codigo)}))
            guion.removeLast();
        // The account row and its additional data go in together, before the single commit, so one
        // is not kept without the other.
        cn.Execute(guion);
        tx.commit();
    } catch (const ErrorVB &e) {
        Dialogos::MsgBox(e.Description, vbOKOnly);
        return;
    }
    // Set after the commit only, so that a failed write does not leave the code of an account that
    // was never stored.
    gCodigo = codigo;
}

void EstadoCliEventual::AgregarCliente(bool Generico)
{
    agregarCuenta(false, Generico);
}

void EstadoCliEventual::AgregarProveedor(bool Generico)
{
    agregarCuenta(true, Generico);
}

void EstadoCliEventual::agregar(bool generico)
{
    if (esCliente)
        AgregarCliente(generico);
    else
        AgregarProveedor(generico);
}

bool EstadoCliEventual::textosGuardables()
{
    // CampoValida sees a field when it is left; this pass also covers texts put in by a lookup and
    // fields that were never left. The first field that fails stops the saving.
    for (int i = 0; i < CantidadCampos; ++i)
        if (ModGlobal::TieneCaracterDeControl(txtfields[std::size_t(i)].Text)) {
            Invalido = true;
            mensaje(ModGlobal::MensajeCaracterDeControl);
            Dialogos::MsgBox(ModGlobal::MensajeCaracterDeControl, vbOKOnly + vbCritical, Caption);
            return false;
        }
    return true;
}

void EstadoCliEventual::CmdAceptar_Click()
{
    Invalido = false;
    if (!textosGuardables())
        return;
    // Opened from the master form, the dialog writes no account: it skips these checks and only
    // ends as accepted, with the texts still in its fields.
    if (!EsDesdeMaestro) {
        // The number is checked before the account is written: the sales header refuses an
        // invalid CUIT, and a refused customer must not be left behind in the chart of accounts.
        // A blank number is stored as the account's placeholder and is not a CUIT to check.
        const QString &numero = txtfields[iNumeroDocumento].Text;
        if (!numero.trimmed().isEmpty() && !ModGlobal::ValidaCuit(numero, txtfields[iDocumentoTipo].Text)) {
            const QString texto = QStringLiteral("Numero de CUIT/CUIL incorrecto!") + QStringLiteral("\r\n") +
                                  QStringLiteral("Corrija estos datos y vuelva a intentarlo");
            Invalido = true;
            mensaje(QStringLiteral("Numero de CUIT/CUIL incorrecto!"));
            IndiceFoco = iNumeroDocumento;
            Dialogos::MsgBox(texto, vbOKOnly + vbCritical, Caption);
            return;
        }
        // A CUIT or CUIL is kept as every other account keeps it and the documents print it.
        if (ModGlobal::EsTipoDocumentoCuit(txtfields[iDocumentoTipo].Text))
            txtfields[iNumeroDocumento].Text = ModGlobal::CuitConGuiones(numero.trimmed());
        // A new customer's account is not written with a province nobody chose: the documents, the
        // perceptions and the books would take it for the customer's. A customer found by the number
        // keeps its own.
        const QString buscado = txtfields[iNumeroDocumento].Text.trimmed();
        // Suppliers are not asked for a province; agregarCuenta gives them code 1 when it is
        // blank. For a customer, the lookup uses the same method that agregarCuenta will use, so
        // an account found here is also the one taken there and no new one is written.
        if (esCliente && txtfields[iProvincia].Text.trimmed().isEmpty() &&
            (buscado.isEmpty() || codigoPorDocumento(false, buscado).isEmpty())) {
            const QString texto =
                QStringLiteral("Falta la Provincia: ingrese el Codigo Prov. ([F5] Consultar)");
            Invalido = true;
            mensaje(texto);
            IndiceFoco = iProvincia;
            Dialogos::MsgBox(texto, vbOKOnly + vbExclamation, Caption);
            return;
        }
        agregar(false);
    }
    // An accepted dialog is marked Oculto and a cancelled one Descargado, with Aceptar telling the
    // two endings apart.
    Aceptar = true;
    Oculto = true;
}

void EstadoCliEventual::CmdEventual_Click()
{
    if (!textosGuardables())
        return;
    const QString clave =
        esCliente ? QStringLiteral("CUENTACONSUMIDORFINAL") : QStringLiteral("CUENTAPROVEEDORESVARIOS");
    // The shared account is made once. The first occasional entry finds the setting blank, creates
    // the account and saves its code under this key; later entries find the code and write
    // nothing.
    if (ModGlobal::Cfg(clave).trimmed().isEmpty()) {
        agregar(true);
        if (!gCodigo.isEmpty()) {
            ModGlobal::GrabaDfg(clave, Valor(gCodigo), QString(), false, QStringLiteral("DATOS"), true,
                                false);
            // The code now lives in the setting. gCodigo stands for an account that belongs to the
            // typed data, which an occasional entry does not have.
            gCodigo.clear();
        }
    }
    Aceptar = true;
    Oculto = true;
}

void EstadoCliEventual::CmdSoloAceptar_Click()
{
    if (!textosGuardables())
        return;
    // No account is written here: gCodigo keeps the code the lookup by number found.
    Aceptar = true;
    Oculto = true;
}

void EstadoCliEventual::CmdCancelar_Click()
{
    Aceptar = false;
    Descargado = true;
}

void EstadoCliEventual::CmdConstancia_Click()
{
    try {
        QString direccion = ModGlobal::Cfg(QStringLiteral("URLConstanciaInscripcion")).trimmed();
        if (direccion.isEmpty())
            direccion = QString::fromLatin1(UrlConstanciaInscripcion);
        // Only the digits follow the question mark, so "20-12345678-9" is sent as "20123456789".
        const QString digitos = SoloDigitos(txtfields[iNumeroDocumento].Text);
        ToziJix2::AbrirConShell(direccion + u'?' + QString::fromLatin1(QUrl::toPercentEncoding(digitos)), 0);
    } catch (const ErrorVB &) {
        // Errors are passed over: the page simply does not open.
    }
}

// ---- The register and supplier fill ------------------------------------------------------------------

QString EstadoCliEventual::SoloDigitos(const QString &texto)
{
    return Textos::soloDigitos(texto);
}

QString EstadoCliEventual::CodProvincia(const QString &Provincia)
{
    ADODB::Recordset rs;
    // Texts of up to three characters are left to the register's table, where ids such as "12" are
    // found. A longer text may already be a description in TA_ESTADOS, and a match there settles
    // the code without that table.
    if (Provincia.size() > 3 &&
        primeraFila(QStringLiteral("select * from TA_ESTADOS where [DESCRIPCION] = ?"), {Valor(Provincia)},
                    rs)) {
        const QString codigo = textoColumna(rs, "Codigo").trimmed();
        gDB_Dll().CierraRecordset(rs);
        return codigo;
    }
    const ProvinciaPadron *p = provinciaPadron(Provincia.trimmed());
    if (!p)
        return {};
    // The province by the table's name, where the company keeps it under its own code, else by code.
    if (primeraFila(QStringLiteral("select * from TA_ESTADOS where [DESCRIPCION] = ?"),
                    {Valor(QString::fromUtf8(p->descripcion))}, rs)) {
        const QString codigo = textoColumna(rs, "Codigo").trimmed();
        gDB_Dll().CierraRecordset(rs);
        return codigo;
    }
    QString codigo = QString::fromUtf8(p->codigo);
    // A one-digit code gets two tries, "4" and then "04", for tables that keep a leading zero. A
    // two-digit code such as "21" gives up after its first miss. LTRIM lets codes padded with
    // blanks match as well.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        if (primeraFila(QStringLiteral("SELECT * FROM TA_ESTADOS WHERE LTRIM(CODIGO)=?"), {Valor(codigo)},
                        rs)) {
            gDB_Dll().CierraRecordset(rs);
            return codigo;
        }
        if (codigo.size() != 1)
            return {};
        codigo.prepend(u'0');
    }
    return {};
}

// Looks for a supplier by number and then, failing that, by part of the name. On a match it fills
// the output texts and also sets gCodigo; without one it returns an empty text and leaves the
// outputs as they were.
QString EstadoCliEventual::BuscarCodigoProveedor(const QString &Nombre, const QString &NumeroDocumento,
                                                 QString &RazonSocial, QString &TipoDocumento,
                                                 QString &NroDocumento, QString &Direccion,
                                                 QString &Localidad, QString &CodigoPostal,
                                                 QString &Provincia, QString &CondicionIva, QString &Mensaje)
{
    ADODB::Recordset rs;
    try {
        const QString digitos = SoloDigitos(NumeroDocumento);
        bool fila = false;
        // Separators are stripped from the stored numbers inside the query, so "20-12345678-9" and
        // "20.12345678.9" both equal the bare digits. A number without digits is not searched, as
        // it would match suppliers whose number is empty.
        if (!digitos.isEmpty())
            fila = primeraFila(
                QStringLiteral("SELECT TOP 1 * FROM Vt_Proveedores WHERE "
                               "REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(NUMERO_DOCUMENTO,'-',''),"
                               "'.',''),',',''),' ',''),'/',''),'_','') = ?"),
                {Valor(digitos)}, rs);
        // The name may stand anywhere in the supplier's name, and with several matches the row the
        // server gives first is taken. CmdValidaCuit_Click passes an empty name, so there only the
        // number counts.
        if (!fila && !Nombre.trimmed().isEmpty())
            fila =
                primeraFila(QStringLiteral("SELECT TOP 1 * FROM Vt_Proveedores WHERE RAZON_SOCIAL LIKE ?") +
                                DB_Dll::EscapeLike,
                            {Valor(u'%' + DB_Dll::TextoParaLike(Nombre.trimmed()) + u'%')}, rs);
        if (!fila)
            return {};
        RazonSocial = textoColumna(rs, "razon_social").trimmed();
        TipoDocumento = textoColumna(rs, "documento_tipo").trimmed();
        NroDocumento = textoColumna(rs, "numero_documento").trimmed();
        Direccion = textoColumna(rs, "Calle").trimmed() + u' ' + textoColumna(rs, "Numero");
        Localidad = textoColumna(rs, "Localidad").trimmed();
        CodigoPostal = textoColumna(rs, "CPostal").trimmed();
        Provincia = textoColumna(rs, "Provincia");
        CondicionIva = textoColumna(rs, "Iva");
        Mensaje.clear();
        // Besides the returned code, this member is what makes CampoValida offer ACEPTAR in place
        // of the creation buttons.
        gCodigo = textoColumna(rs, "Codigo").trimmed();
        const QString codigo = textoColumna(rs, "CODIGO");
        gDB_Dll().CierraRecordset(rs);
        return codigo;
    } catch (const ErrorVB &) {
        // A failed query gives the same answer as no match, so the caller goes on to the register.
        gDB_Dll().CierraRecordset(rs);
        return {};
    }
}

// Validates the number, then takes the data from the supplier table or from the register, and
// finally fills the fields and validates them. A supplier already on file skips the register;
// customers go straight to it. The filling steps are shared by both sources, so their order
// matters to both.
void EstadoCliEventual::CmdValidaCuit_Click()
{
    ModGlobal::Trampa t(QStringLiteral("CMDVALIDACUIT"));
    bool fin = false;
    // Once fin is set the remaining steps do nothing. It marks an expected early end, such as an
    // invalid number, as opposed to an error.
    auto paso = [&](const std::function<void()> &accion) {
        if (!fin)
            t.paso(accion);
    };
    QString tipo, limpio;
    QString nombre, tipoDoc, nroDoc, direccion, localidad, cp, provincia, iva, texto;
    paso([&] {
        // Cleared first, so that a supplier found for an earlier number is not taken for this one.
        gCodigo.clear();
        LblProceso = QStringLiteral("Procesando...");
        LblProcesoFondoBlanco = false;
    });
    paso([&] {
        const QString numero = txtfields[iNumeroDocumento].Text;
        // Eight characters without the dots mean a DNI: "12.345.678" becomes type 3. Any other
        // length, as in "20-12345678-9", is checked as a CUIT, type 1.
        tipo = QString(numero).remove(u'.').size() == 8 ? QStringLiteral("3") : QStringLiteral("1");
        if (!ModGlobal::ValidaCuit(numero, tipo)) {
            LblProceso = QStringLiteral("El Cuit Informado no es válido!");
            fin = true;
            return;
        }
        limpio = SoloDigitos(ToziJix2::QuitaCaracteres(numero, u'-', u'/', u'.'));
    });
    bool proveedor = false;
    paso([&] {
        if (esCliente)
            return;
        QString m;
        proveedor = !BuscarCodigoProveedor(QString(), limpio, nombre, tipoDoc, nroDoc, direccion, localidad,
                                           cp, provincia, iva, m)
                         .isEmpty();
    });
    paso([&] {
        if (proveedor)
            return;
        // An empty text means that the register can be consulted; otherwise it is the explanation
        // shown to the clerk.
        const QString falta = ModCuitAFIP::faltaParaConsultarPadron();
        if (falta.isEmpty())
            return;
        // What the number tells without the register: a CUIT's document type.
        if (tipo == u"1") {
            txtfields[iDocumentoTipo].Text = ModGlobal::CodigoTipoDocumentoCuit().trimmed();
            CampoValida(iDocumentoTipo);
        }
        LblProceso = QString::fromUtf8("Padrón de AFIP no disponible: escriba los datos del cliente");
        LblProcesoFondoBlanco = true;
        if (!g_padronNoDisponibleAvisado) {
            g_padronNoDisponibleAvisado = true;
            Dialogos::MsgBox(falta, vbInformation, QStringLiteral("Atencion"));
        }
        // Ending here skips the filling steps, which would replace what the clerk typed with empty
        // texts.
        fin = true;
    });
    paso([&] {
        if (proveedor)
            return;
        bool error = false;
        ModCuitAFIP::consultaPadronContribuyentesAFIP(limpio, nombre, tipoDoc, nroDoc, direccion, localidad,
                                                      cp, provincia, iva, error, texto, tipo == u"3");
        if (!error)
            return;
        LblProceso = texto;
        LblProcesoFondoBlanco = true;
        // The descriptions of the document type and the IVA condition are reset, while the typed
        // fields stay, since the steps that fill them are skipped.
        lblDetalle[0] = Puntos;
        lblDetalle[3] = Puntos;
        Dialogos::MsgBox(texto, vbInformation, QStringLiteral("Atencion"));
        fin = true;
    });
    paso([&] {
        // Has to run before the next step overwrites iContacto: a name typed there moves to
        // iFantasia if that is blank, and the name found then takes its place.
        if (txtfields[iFantasia].Text.trimmed().isEmpty())
            txtfields[iFantasia].Text = txtfields[iContacto].Text;
    });
    paso([&] {
        txtfields[iContacto].Text = nombre;
        txtfields[iCalle].Text = direccion;
        txtfields[iLocalidad].Text = localidad;
        // The field now holds bare digits; for a CUIT, CmdAceptar_Click puts the dashes back
        // before an account is written.
        txtfields[iNumeroDocumento].Text = limpio;
    });
    // Without a known condition the entry becomes 3, the final consumer.
    paso([&] { txtfields[iIva].Text = iva.isEmpty() ? QStringLiteral("3") : iva; });
    paso([&] { txtfields[iDocumentoTipo].Text = ModGlobal::CodigoTipoDocumentoCuit().trimmed(); });
    paso([&] { txtfields[iProvincia].Text = CodProvincia(provincia); });
    paso([&] { txtfields[iCPostal].Text = cp.trimmed(); });
    // The fields are all filled before the checks begin. This one leaves the province's
    // description in lblDetalle[1], which the City step further down reads.
    paso([&] { CampoValida(iProvincia); });
    paso([&] { CampoValida(iIva); });
    // The final consumer's condition proposes the DNI type; a number the register knows as a CUIT
    // keeps the CUIT's.
    paso([&] {
        if (tipo == u"1")
            txtfields[iDocumentoTipo].Text = ModGlobal::CodigoTipoDocumentoCuit().trimmed();
    });
    // Runs after the type has been settled, so that the description shown belongs to the final
    // type and not to the one the IVA check proposed.
    paso([&] { CampoValida(iDocumentoTipo); });
    paso([&] {
        // With a postal code but no locality, the postal code table supplies one, and also the
        // province if that is still blank.
        if (!cp.trimmed().isEmpty() && localidad.isEmpty())
            CampoValida(iCPostal);
    });
    // The register gives the City's addresses without a locality: the City is their locality, by
    // the name the province table gives it.
    paso([&] {
        // Being the table's first row is what identifies the City. The locality is filled only if
        // it is still blank and the province check left a real description.
        const ProvinciaPadron *p = provinciaPadron(provincia.trimmed());
        if (txtfields[iLocalidad].Text.trimmed().isEmpty() && p && p == &ProvinciasPadron[0] &&
            lblDetalle[1] != Puntos && !lblDetalle[1].trimmed().isEmpty())
            txtfields[iLocalidad].Text = lblDetalle[1].trimmed();
    });
    // A warning of the register that came with the data stays in sight while the clerk checks them.
    paso([&] {
        // Takes "Procesando..." away at the end of a lookup that succeeded, leaving either the
        // dots or the register's warning on white.
        LblProceso = texto.isEmpty() ? Puntos : texto;
        LblProcesoFondoBlanco = !texto.isEmpty();
    });
}
