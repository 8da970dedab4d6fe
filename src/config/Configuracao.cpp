/*
 * Loads, checks and saves the settings of a public body and of the three persons responsible for
 * its data, and opens or removes a body's database. Loading fills a FormConfiguracao and gathers
 * failures in a list instead of stopping at the first; on a database without settings it also
 * creates the settings row and the first period. ProcuraFalha is a separate step that returns the
 * first problem found, and GravaConfiguracao does not call it, so a caller has to check before
 * saving. The persons are stored per period under the session's period key, while the body's own
 * data sit in a single tabChave row.
 */
#include "Configuracao.h"

#include "platform/Arquivos.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/Encerramento.h"
#include "platform/Mensagens.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Conversoes.h"
#include "shell/DadosOrgao.h"
#include "shell/Documentos.h"
#include "shell/Inicializacao.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"

#include <QDir>
#include <QFileInfo>
#include <functional>

namespace Configuracao {

namespace {

// Line break used inside the message texts.
const QChar Cr(u'\r');

// A typed text as it is stored: an empty box is an empty text, never null.
QVariant Texto(const QString& s)
{
    return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s);
}

// Each text is paired with the caught exception in FalhasCarga, for the window to show. The first
// one also serves as the general text of CarregaConfiguracao.
const QString TextoErroInformacao =
    QStringLiteral("Erro ao tentar Localizar Dados do Responsável pela Informação.");
const QString TextoErroPreenchimento =
    QStringLiteral("Erro ao tentar Localizar Dados do Responsável pelo Preenchimento.");
const QString TextoErroContabilidade =
    QStringLiteral("Erro ao tentar Localizar Dados do Responsável pela Contabilidade.");

// The fields of a found row go into the tab in the order of the table; a field
// that cannot be shown stops the load there, as a box that refuses its value.
enum class Tipo { Dirigente, Preenchimento, Contabilidade };

// Fields are written straight into r, so when a value is refused the ones before it are already
// filled and the ones after it keep what they had.
void PreencheResponsavel(const Consulta& c, Responsavel& r, Tipo tipo)
{
    const bool contabilidade = tipo == Tipo::Contabilidade;
    r.Nome = c.texto(QStringLiteral("Nome"));
    // The accountant has a profession where the other two have a function. Only the first person's
    // function is matched against a list; the filler's is free text.
    if (contabilidade)
        r.Profissao = c.texto(QStringLiteral("Profissao"));
    else if (tipo == Tipo::Dirigente) // a list entry
        r.Funcao = SelecionaEntrada(ListaFuncao(), c.texto(QStringLiteral("Funcao")), r.Funcao);
    else
        r.Funcao = c.texto(QStringLiteral("Funcao"));
    r.CPF = c.texto(QStringLiteral("CPF"));
    // The accountant's table names this column RG, the other two name it ID.
    r.Documento = c.texto(contabilidade ? QStringLiteral("RG") : QStringLiteral("ID"));
    r.Email = c.texto(QStringLiteral("Email"));
    r.Telefone = c.texto(QStringLiteral("Telefone"));
    r.Celular = c.texto(QStringLiteral("Celular"));
    if (contabilidade) {
        const QVariant nascimento = c.valor(QStringLiteral("Data_Nascimento"));
        // A missing date leaves the box as it was; a date that cannot be read stops the load of
        // this person.
        if (!nascimento.isNull() && !nascimento.toString().isEmpty()) {
            const QDateTime d = DataDoBanco(nascimento);
            if (!d.isValid())
                throw Erro(QStringLiteral("Configuracao"), 13,
                           QStringLiteral("Tipos incompatíveis: data de nascimento \"%1\".")
                               .arg(nascimento.toString()));
            // ValoresResponsavel parses this same format when saving; the two must change
            // together.
            r.DataNascimento = d.date().toString(QStringLiteral("dd/MM/yyyy"));
        }
        const QString estado = c.texto(QStringLiteral("Estado_Civil"));
        if (!estado.isEmpty()) {
            QString entrada;
            // The whole text has to match, but case is ignored, and the list's own spelling is
            // kept: "CASADO (A)" becomes "Casado (a)".
            for (const QString& e : ListaEstadoCivil())
                if (e.compare(estado, Qt::CaseInsensitive) == 0) entrada = e;
            // Unlike the state, an unknown marital status is an error, so the address fields below
            // are not reached.
            if (entrada.isEmpty())
                throw Erro(QStringLiteral("Configuracao"), 383,
                           QStringLiteral("Estado civil \"%1\" não está na lista.").arg(estado));
            r.EstadoCivil = entrada;
        }
    }
    r.Logradouro = c.texto(QStringLiteral("Logradouro"));
    r.Complemento = c.texto(QStringLiteral("Complemento"));
    r.CEP = c.texto(QStringLiteral("CEP"));
    r.Bairro = c.texto(QStringLiteral("Bairro"));
    r.Cidade = c.texto(QStringLiteral("Cidade"));
    // A state that is not in the list leaves the present one in place.
    r.UF = SelecionaEntrada(ListaUF(), c.texto(QStringLiteral("UF")), r.UF);
}

// P empty: the table's first row; otherwise the row of P (or, for the filler,
// the latest up to P).
Consulta LinhaResponsavel(const Banco& b, const QString& p, const QString& tabela, bool ateOPeriodo)
{
    // A table name cannot be a bound parameter, so it goes into the SQL text through
    // Identificador.
    const QString t = Identificador(tabela);
    if (p.isEmpty()) return b.consulta(QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(t));
    // Period keys are the year followed by a two-digit number, so their order is the order in
    // time. With rows for periods 01 and 02 of a year, asking for 03 gives the row of 02.
    if (ateOPeriodo)
        return b.consulta(QStringLiteral("SELECT * FROM %1 WHERE BimReferencia <= ? "
                                         "ORDER BY BimReferencia DESC LIMIT 1")
                              .arg(t),
                          {p});
    return b.consulta(QStringLiteral("SELECT * FROM %1 WHERE BimReferencia = ? LIMIT 1").arg(t),
                      {p});
}

// Shared by the three tabs. A closed database or a missing row is no failure: the list comes back
// empty and r is untouched. An error while reading is returned with textoErro instead of thrown,
// so the caller can go on to the next person.
FalhasCarga CarregaResponsavel(const Sessao& s, Responsavel& r, const QString& tabela,
                               bool ateOPeriodo, Tipo tipo, const QString& textoErro,
                               const std::function<void(const Consulta&)>& depois = {})
{
    const Banco& b = s.banco;
    if (!b.aberto()) return {};
    try {
        const Consulta c = LinhaResponsavel(b, s.chavePeriodo(), tabela, ateOPeriodo);
        if (c.eof()) return {};
        PreencheResponsavel(c, r, tipo);
        // Runs only when a row was found and every field of it was accepted.
        if (depois) depois(c);
    } catch (const ProgramaEncerrado&) {
        throw;
    } catch (const std::exception&) {
        // The exception is kept whole, so its details can still be shown after this handler is
        // left.
        return {{textoErro, std::current_exception()}};
    }
    return {};
}

// The values come in exactly the order of ColunasResponsavel, 15 for the accountant and 13 for the
// others. A field added to one has to be added to the other at the same place, or the values land
// in the wrong columns.
QVariantList ValoresResponsavel(const Responsavel& r, bool contabilidade)
{
    QVariantList v;
    // The CPF is stored as digits only, whatever punctuation was typed.
    v << Texto(SomenteNumeros(r.CPF)) << Texto(r.Nome);
    if (contabilidade) {
        v << Texto(r.Profissao) << Texto(r.Documento);
    } else {
        v << Texto(r.Funcao) << Texto(r.Documento);
    }
    v << Texto(r.Email) << Texto(r.Telefone) << Texto(r.Celular);
    if (contabilidade) {
        // A date box with no digits, such as one holding just its slashes, is stored as null.
        if (SomenteNumeros(r.DataNascimento).isEmpty()) {
            v << QVariant();
        } else {
            // An impossible day, such as a thirty-first of February, throws here before this
            // person's row is touched.
            const QDate d = QDate::fromString(r.DataNascimento, QStringLiteral("dd/MM/yyyy"));
            if (!d.isValid())
                throw Erro(
                    QStringLiteral("Configuracao"), 13,
                    QStringLiteral("Data de nascimento inválida: \"%1\".").arg(r.DataNascimento));
            v << TextoDataBanco(d);
        }
        v << Texto(r.EstadoCivil);
    }
    v << Texto(r.Logradouro) << Texto(r.Complemento) << Texto(r.CEP) << Texto(r.Bairro)
      << Texto(r.Cidade) << Texto(r.UF);
    return v;
}

// Column names in the order in which ValoresResponsavel gives the values. The period column is
// left out because GravaResponsavel places it itself.
QStringList ColunasResponsavel(bool contabilidade)
{
    if (contabilidade)
        return {QStringLiteral("CPF"),
                QStringLiteral("Nome"),
                QStringLiteral("Profissao"),
                QStringLiteral("RG"),
                QStringLiteral("Email"),
                QStringLiteral("Telefone"),
                QStringLiteral("Celular"),
                QStringLiteral("Data_Nascimento"),
                QStringLiteral("Estado_Civil"),
                QStringLiteral("Logradouro"),
                QStringLiteral("Complemento"),
                QStringLiteral("CEP"),
                QStringLiteral("Bairro"),
                QStringLiteral("Cidade"),
                QStringLiteral("UF")};
    return {QStringLiteral("CPF"),     QStringLiteral("Nome"),       QStringLiteral("Funcao"),
            QStringLiteral("ID"),      QStringLiteral("Email"),      QStringLiteral("Telefone"),
            QStringLiteral("Celular"), QStringLiteral("Logradouro"), QStringLiteral("Complemento"),
            QStringLiteral("CEP"),     QStringLiteral("Bairro"),     QStringLiteral("Cidade"),
            QStringLiteral("UF")};
}

// The period's row is updated when it is there, inserted otherwise.
void GravaResponsavel(const Banco& b, const QString& tabela, const QString& periodo,
                      const Responsavel& r, bool contabilidade)
{
    const QString t = Identificador(tabela);
    const QStringList colunas = ColunasResponsavel(contabilidade);
    // Built before any SQL runs for this table, so a refused birth date leaves its row unchanged.
    QVariantList valores = ValoresResponsavel(r, contabilidade);
    const bool existe =
        b.escalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BimReferencia = ?").arg(t),
                  {periodo})
            .toLongLong() > 0;
    // The period's place among the values depends on the statement: last in the update, where it
    // fills the WHERE, and first in the insert, where BimReferencia leads the columns.
    if (existe) {
        QStringList atribuicoes;
        for (const QString& c : colunas)
            atribuicoes << c + QStringLiteral(" = ?");
        valores << periodo;
        b.executa(QStringLiteral("UPDATE %1 SET %2 WHERE BimReferencia = ?")
                      .arg(t, atribuicoes.join(QStringLiteral(", "))),
                  valores);
    } else {
        valores.prepend(periodo);
        // One mark more than the columns, for the period: 13 columns need 14 marks.
        QStringList marcas(colunas.size() + 1, QStringLiteral("?"));
        b.executa(
            QStringLiteral("INSERT INTO %1 (BimReferencia, %2) VALUES (%3)")
                .arg(t, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
            valores);
    }
}

} // namespace

// Built once, on the first call; later calls return a reference to the same list.
const QStringList& ListaUF()
{
    static const QStringList l = {
        QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"),
        QStringLiteral("BA"), QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"),
        QStringLiteral("GO"), QStringLiteral("MA"), QStringLiteral("MG"), QStringLiteral("MS"),
        QStringLiteral("MT"), QStringLiteral("PA"), QStringLiteral("PB"), QStringLiteral("PE"),
        QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"), QStringLiteral("RN"),
        QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"),
        QStringLiteral("SE"), QStringLiteral("SP"), QStringLiteral("TO")};
    return l;
}

// The order matters: SelecionaEntrada takes the first entry containing the stored text, so a bare
// "PRESIDENTE" selects "PRESIDENTE DE CÂMARA".
const QStringList& ListaFuncao()
{
    static const QStringList l = {
        QStringLiteral("GOVERNADOR"),           QStringLiteral("PREFEITO"),
        QStringLiteral("PRESIDENTE DE CÂMARA"), QStringLiteral("SECRETÁRIO"),
        QStringLiteral("PRESIDENTE DE ÓRGÃO"),  QStringLiteral("DIRETOR DE ÓRGÃO")};
    return l;
}

// These spellings are what is shown and stored; PreencheResponsavel compares them as whole texts
// without regard to case.
const QStringList& ListaEstadoCivil()
{
    static const QStringList l = {QStringLiteral("Casado (a)"), QStringLiteral("Divorciado (a)"),
                                  QStringLiteral("Separado (a) Judicialmente"),
                                  QStringLiteral("Viúvo (a)"), QStringLiteral("Solteiro (a)")};
    return l;
}

// Fills the mask from right to left: each @ takes the next character from the end of the text, and
// other mask characters are copied. Short texts are padded with blanks on the left: "1234" in
// "@@.@@@" gives " 1.234". Surplus characters are put in front unmasked: "1234567" gives
// "1234.567".
QString AplicaMascara(const QString& texto, const QString& mascara)
{
    QString r;
    qsizetype i = texto.size();
    for (qsizetype m = mascara.size() - 1; m >= 0; --m) {
        const QChar c = mascara.at(m);
        if (c == QLatin1Char('@'))
            r.prepend(i > 0 ? texto.at(--i) : QLatin1Char(' '));
        else
            r.prepend(c);
    }
    return texto.left(i) + r;
}

// Without any digit the mask is skipped, as it would fill the box with blanks and separators that
// no longer count as empty.
QString FormataCGC(const QString& texto)
{
    const QString digitos = SomenteNumeros(texto);
    return digitos.isEmpty() ? QString(QLatin1String("")) : AplicaMascara(digitos, MascaraCGC);
}

// Finds the first entry that contains the text, with case respected: "DIRETOR" gives "DIRETOR DE
// ÓRGÃO". With no match the present value stays.
QString SelecionaEntrada(const QStringList& lista, const QString& texto, const QString& atual)
{
    // Tested first, because an empty text is contained in every entry and would select the first
    // one.
    if (texto.isEmpty()) return QString();
    for (const QString& e : lista)
        if (e.contains(texto, Qt::CaseSensitive)) return e;
    return atual;
}

// --- Load ---

void LimpaCampos(FormConfiguracao& f)
{
    // Resets only the address data and the three persons. The body's code and name, the portal
    // answer and the backup choice are not touched.
    f.CGC.clear();
    f.Endereco.clear();
    f.Complemento.clear();
    f.Bairro.clear();
    f.Cidade.clear();
    f.CEP.clear();
    // This default is also what CarregaConfiguracao falls back on when the stored state is not in
    // the list.
    f.UF = UFPadrao;
    f.Informacao = Responsavel();
    f.Preenchimento = Responsavel();
    f.Contabilidade = Responsavel();
}

// Takes the row of exactly the session's period. A new period therefore starts with this tab
// blank.
FalhasCarga CarregaResponsavelInformacao(const Sessao& s, FormConfiguracao& f)
{
    return CarregaResponsavel(s, f.Informacao, QStringLiteral("tabResponsavelInformacao"), false,
                              Tipo::Dirigente, TextoErroInformacao);
}

// The filler carries over: the latest row up to the session's period is used. Only when such a row
// was read completely is QuadroArquivos set.
FalhasCarga CarregaResponsavelPreenchimento(const Sessao& s, FormConfiguracao& f)
{
    return CarregaResponsavel(s, f.Preenchimento, QStringLiteral("tabResponsavelPreenchimento"),
                              true, Tipo::Preenchimento, TextoErroPreenchimento,
                              [&f](const Consulta&) { f.QuadroArquivos = true; });
}

// As with the first person, only the row of the period itself is taken.
FalhasCarga CarregaResponsavelContabilidade(const Sessao& s, FormConfiguracao& f)
{
    return CarregaResponsavel(s, f.Contabilidade, QStringLiteral("tabResponsavelContabilidade"),
                              false, Tipo::Contabilidade, TextoErroContabilidade);
}

// Takes the session by non-const reference because a first configuration sets its period and the
// body's description. Failures are returned, not thrown, and what was loaded before one stays in
// f.
FalhasCarga CarregaConfiguracao(Sessao& s, FormConfiguracao& f)
{
    const Banco& b = s.banco;
    if (!b.aberto()) return {};
    FalhasCarga falhas; // in the order the window shows them
    try {
        const Consulta periodos = b.consulta(
            QStringLiteral("SELECT BimReferencia FROM tabControleMovimento "
                           "WHERE Situacao IN ('ABERTO', 'REABERTO') ORDER BY BimReferencia"));
        // With several open periods the caption shows the earliest, the first in key order. With
        // none it is left as it was.
        if (!periodos.eof())
            f.Legenda = LegendaJanela + QLatin1Char(' ') +
                        QString::number(Bimestre::DaChave(periodos.texto(0)).numero()) +
                        QStringLiteral("º Bimestre");

        // Cleared before reading, so nothing of an earlier load remains where the database has no
        // value.
        LimpaCampos(f);

        const Consulta chave = b.consulta(QStringLiteral("SELECT * FROM tabChave LIMIT 1"));
        if (chave.eof()) {
            // A body database not yet configured: its settings row and first period,
            // which the session takes as the open one.
            b.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, "
                                     "VersaoAtualAplicativo, RevisaoAtual, backup) "
                                     "VALUES (?, '1.0', ?, 1)"),
                      {Texto(s.codigoOrgao), VersaoPrograma()});
            // The first period's key is the exercise year followed by 01. It is written as ABERTO
            // before the session takes it, so table and session agree.
            const QString primeiro = QString::number(AnoExercicio) + QStringLiteral("01");
            b.executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, "
                                     "DataAbertura, Situacao) VALUES (?, ?, 'ABERTO')"),
                      {primeiro, TextoDataBanco(QDate::currentDate())});
            s.periodo = Bimestre::DaChave(primeiro);
            // The period is the run's now, even should the body's description not be read.
            f.PrimeiraConfiguracao = true;
            const Consulta orgao =
                b.consulta(QStringLiteral("SELECT descricao FROM tabOrgaos WHERE codigo = ?"),
                           {Texto(s.codigoOrgao)});
            if (!orgao.eof()) s.descricaoOrgao = orgao.texto(0);
            f.Cod = s.codigoOrgao;
            f.Orgao = s.descricaoOrgao;
            // There is nothing more to load yet; the address and the persons stay as LimpaCampos
            // left them.
            return {};
        }

        // The flag is only ever raised here; a null or a "no" leaves it as the caller set it.
        if (!chave.nulo(QStringLiteral("IntegradoSet")) &&
            chave.simNao(QStringLiteral("IntegradoSet")))
            f.IntegradoSet = true;
        const Consulta orgao =
            b.consulta(QStringLiteral("SELECT codigo, descricao FROM tabOrgaos WHERE codigo = ?"),
                       {Texto(s.codigoOrgao)});
        // Without the body's row the load stops, and the handler at the end turns this error into
        // an entry of the returned list.
        if (orgao.eof())
            throw Erro(QStringLiteral("Configuracao"), 3021,
                       QStringLiteral("O órgão \"%1\" não consta da tabela tabOrgaos.")
                           .arg(s.codigoOrgao));
        f.Cod = orgao.texto(0);
        f.Orgao = orgao.texto(1);
        const QString cgc = chave.texto(QStringLiteral("CGC"));
        // The number is stored as bare digits, so the mask is put on for display and
        // GravaConfiguracao takes it off again. An empty number is not masked.
        f.CGC = cgc.isEmpty() ? QString() : AplicaMascara(cgc, MascaraCGC);
        f.Endereco = chave.texto(QStringLiteral("Logradouro"));
        f.Complemento = chave.texto(QStringLiteral("Complemento"));
        f.CEP = chave.texto(QStringLiteral("CEP"));
        f.Bairro = chave.texto(QStringLiteral("Bairro"));
        f.Cidade = chave.texto(QStringLiteral("Cidade"));
        f.UF = SelecionaEntrada(ListaUF(), chave.texto(QStringLiteral("UF")), f.UF);
        // A null means the question was never answered, so the portal fields stay as they are.
        if (!chave.nulo(QStringLiteral("PossuiPortalTransparencia"))) {
            if (chave.simNao(QStringLiteral("PossuiPortalTransparencia"))) {
                f.Portal = OpcaoPortal::Sim;
                f.LinkPortal = chave.texto(QStringLiteral("LinkPortalTransparencia"));
                f.LinkVisivel = true;
            } else {
                f.Portal = OpcaoPortal::Nao;
                f.LinkPortal.clear();
                f.LinkVisivel = false;
            }
        }
        // Has its own handler so that an unreadable backup setting counts as off and is reported,
        // while the three persons are still loaded.
        try {
            f.Backup = Inicializacao::BackupAtivo(b);
        } catch (const std::exception&) {
            f.Backup = false;
            falhas.append({Inicializacao::TextoErroBackup, std::current_exception()});
        }
        // Each call returns its own failures, so one tab that cannot be read does not keep the
        // next from loading.
        falhas += CarregaResponsavelInformacao(s, f);
        falhas += CarregaResponsavelPreenchimento(s, f);
        falhas += CarregaResponsavelContabilidade(s, f);
        return falhas;
    } catch (const ProgramaEncerrado&) {
        throw;
    } catch (const std::exception&) {
        // Added after the failures already gathered, which are returned with it.
        falhas.append({TextoErroInformacao, std::current_exception()});
        return falhas;
    }
}

// --- Validation ---

std::optional<FalhaValidacao>
ProcuraFalha(const Sessao& s, const FormConfiguracao& f,
             const std::function<void(const QString& contexto, const std::exception& erro)>& falha)
{
    using Falha = FalhaValidacao;
    // The checks follow the order of the tabs and stop at the first problem. Each result carries
    // the message, the tab to open and the name of the widget to go to; this one has no tab, as
    // the body is chosen outside them.
    if (f.Cod.isEmpty())
        return Falha{QStringLiteral("Impossível gravar: ") + Cr +
                         QStringLiteral("Um órgão deve ser selecionado."),
                     std::nullopt, QStringLiteral("cmdLoc")};
    if (f.CGC.isEmpty())
        return Falha{QStringLiteral("Campo Obrigatório do cadastro do órgão deve ser informado."),
                     Aba::Orgao, QStringLiteral("txtCGC")};
    // The check digits are verified on the bare digits; an empty answer from ValidaCNPJ means the
    // number was refused.
    QString cgc = SomenteNumeros(f.CGC);
    if (Documentos::ValidaCNPJ(s.banco, cgc).isEmpty())
        // Taken to the box with what was typed, for correction.
        return Falha{QStringLiteral("O número de CGC é inválido."), Aba::Orgao,
                     QStringLiteral("txtCGC")};
    // The address is checked only when the answer is yes; with any other answer its content is
    // ignored.
    if (f.Portal == OpcaoPortal::Sim) {
        if (f.LinkPortal.trimmed().isEmpty())
            return Falha{QStringLiteral("URL do portal da transparência deve ser informado, caso "
                                        "o órgão possua portal da transparência."),
                         Aba::Orgao, QStringLiteral("txtLinkPortalTransparencia")};
        if (!ValidaURL(f.LinkPortal))
            return Falha{
                QStringLiteral("URL do portal da transparência com o formato inválido. Informe o "
                               "endereço completo, começando por https:// (por exemplo, "
                               "https://transparencia.natal.rn.gov.br)."),
                Aba::Orgao, QStringLiteral("txtLinkPortalTransparencia")};
    }
    const Responsavel& i = f.Informacao;
    if (i.Nome.isEmpty() || i.CPF.isEmpty() || i.Telefone.isEmpty())
        return Falha{QStringLiteral("Campos Obrigatórios do responsável pelas informações devem "
                                    "ser informados."),
                     Aba::Informacao, QStringLiteral("txtINome")};
    const Responsavel& p = f.Preenchimento;
    if (p.Nome.isEmpty() || p.CPF.isEmpty() || p.Telefone.isEmpty())
        return Falha{QStringLiteral("Campos Obrigatórios do responsável pelo preenchimento devem "
                                    "ser informados."),
                     Aba::Preenchimento, QStringLiteral("txtPNome")};
    // Must stay the last group of checks: when no accountant is required, the whole form is
    // accepted at this point. The falha callback is handed on to it.
    if (VerificaNaoExigeContador(s, falha)) return std::nullopt;
    const Responsavel& c = f.Contabilidade;
    // The birth date is reduced to its digits so that a box holding only separators counts as
    // empty. Profession, document, e-mail, mobile and address complement are optional.
    const QStringList obrigatorios = {
        c.Nome,        c.CPF,        c.Telefone, SomenteNumeros(c.DataNascimento),
        c.EstadoCivil, c.Logradouro, c.Bairro,   c.Cidade,
        c.CEP,         c.UF};
    for (const QString& campo : obrigatorios)
        if (campo.trimmed().isEmpty())
            return Falha{QStringLiteral("Campos Obrigatórios do responsável pela contabilidade "
                                        "devem ser informados."),
                         Aba::Contabilidade, QStringLiteral("txtcNome")};
    return std::nullopt;
}

// --- Save ---

QString TextoErroGravacao()
{
    return QStringLiteral("Erro ao tentar Gravar dados de Configuração do VADU ") +
           QString::number(AnoExercicio) + QLatin1Char('.');
}

// Writes the settings row and then the three persons in one transaction. Both normal exits confirm
// it; an exception, such as a refused birth date, leaves before confirma, so the settings are not
// confirmed without the persons.
ResultadoGravacao GravaConfiguracao(const Sessao& s, const FormConfiguracao& f)
{
    const Banco& b = s.banco;
    Transacao t(b);
    const QVariant backup = f.Backup ? 1 : 0;
    // Whatever is not a yes is stored as 0, so it is the address below, null or empty, that tells
    // an answered "Não" from a missing answer.
    const QVariant portal = f.Portal == OpcaoPortal::Sim ? 1 : 0;
    // "Não" with no address is an answer: kept as no address at all, for an empty one
    // makes the login open this window again at every start.
    const QVariant link = f.Portal == OpcaoPortal::Nao && f.LinkPortal.trimmed().isEmpty()
                              ? QVariant()
                              : Texto(f.LinkPortal);
    // tabChave is treated as a table of one row, which is why the update has no WHERE. It does not
    // touch the body's code; only the insert sets it.
    if (b.escalar(QStringLiteral("SELECT COUNT(*) FROM tabChave")).toLongLong() > 0) {
        b.executa(QStringLiteral("UPDATE tabChave SET CGC = ?, Logradouro = ?, "
                                 "Complemento = ?, CEP = ?, Bairro = ?, Cidade = ?, UF = ?, "
                                 "backup = ?, PossuiPortalTransparencia = ?, "
                                 "LinkPortalTransparencia = ?"),
                  {Texto(SomenteNumeros(f.CGC)), Texto(f.Endereco), Texto(f.Complemento),
                   Texto(f.CEP), Texto(f.Bairro), Texto(f.Cidade), Texto(f.UF), backup, portal,
                   link});
    } else {
        b.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, "
                                 "VersaoAtualAplicativo, CGC, Logradouro, Complemento, CEP, "
                                 "Bairro, Cidade, UF, backup, PossuiPortalTransparencia, "
                                 "LinkPortalTransparencia) "
                                 "VALUES (?, '5.0', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {Texto(f.Cod), Texto(SomenteNumeros(f.CGC)),
                   Texto(TrocaApostrofoAgudo(f.Endereco)),
                   Texto(TrocaApostrofoAgudo(f.Complemento)), Texto(f.CEP),
                   Texto(TrocaApostrofoAgudo(f.Bairro)), Texto(TrocaApostrofoAgudo(f.Cidade)),
                   Texto(f.UF), backup, portal, link});
    }
    const QString periodo = s.chavePeriodo();
    // Two conditions are needed: a period open in the database and a period key in the session,
    // under which the persons' rows are stored.
    const bool aberto = b.escalar(QStringLiteral("SELECT COUNT(*) FROM tabControleMovimento "
                                                 "WHERE Situacao IN ('ABERTO', 'REABERTO')"))
                            .toLongLong() > 0;
    if (!aberto || periodo.isEmpty()) {
        // The persons belong to a period: without one they cannot be kept.
        t.confirma();
        return ResultadoGravacao::SemPeriodo;
    }
    // All three go under the session's period. A filler loaded from an earlier period thus gets a
    // row of its own here, and the earlier row stays unchanged.
    GravaResponsavel(b, QStringLiteral("tabResponsavelInformacao"), periodo, f.Informacao, false);
    GravaResponsavel(b, QStringLiteral("tabResponsavelPreenchimento"), periodo, f.Preenchimento,
                     false);
    GravaResponsavel(b, QStringLiteral("tabResponsavelContabilidade"), periodo, f.Contabilidade,
                     true);
    t.confirma();
    return ResultadoGravacao::Gravado;
}

// Opens the database named by NomeBancoData afresh and throws error 3024 when the file is missing.
Banco ReabreBancoData()
{
    const QString caminho = CaminhoPrograma(NomeBancoData);
    // Opening a missing file would make an empty one in its place.
    if (!QFileInfo(caminho).isFile())
        throw Erro(QStringLiteral("Configuracao"), 3024,
                   QStringLiteral("Não foi possível encontrar o arquivo '%1'.")
                       .arg(QDir::toNativeSeparators(caminho)));
    return Banco::abre(caminho);
}

bool SemOrgaosCadastrados(const Banco& bancoData)
{
    return bancoData.escalar(QStringLiteral("SELECT COUNT(*) FROM OrgaosCad")).toLongLong() == 0;
}

QString TextoPerguntaImportacao()
{
    return QStringLiteral("O Programa VADU ") + QString::number(AnoExercicio) +
           QStringLiteral(" foi configurado corretamente.") + Cr + Cr +
           QStringLiteral("É possível importar dados digitados do exercício anterior ") + Cr + Cr +
           QStringLiteral("Deseja importar os dados do exercício anterior?");
}

// CarregaConfiguracao reads this value back. With no row in tabChave the update changes nothing.
void GravaIntegradoSet(const Banco& banco, bool integrado)
{
    banco.executa(QStringLiteral("UPDATE tabChave SET IntegradoSet = ?"), {integrado ? 1 : 0});
}

// --- Another body ---

std::optional<Banco> AbreOrgaoEscolhido(const Sessao& s, const QString& nomeBanco)
{
    // No data path means no body was chosen, which is not an error. An unacceptable folder name or
    // a missing file throws instead.
    if (s.caminhoDados.trimmed().isEmpty()) return std::nullopt;
    const QString pasta = PastaDeCaminho(s.caminhoDados);
    if (!NomePastaSimples(pasta))
        throw Erro(QStringLiteral("Configuracao"), 75,
                   QStringLiteral("Pasta de dados inválida: \"%1\".").arg(pasta));
    // An empty database name stands for the default one. The folder is always looked up inside the
    // program's own folder.
    const QString caminho = CaminhoPrograma(pasta + QLatin1Char('/') +
                                            (nomeBanco.isEmpty() ? NomeBancoPadrao : nomeBanco));
    if (!QFileInfo(caminho).isFile())
        throw Erro(QStringLiteral("Configuracao"), 3024,
                   QStringLiteral("Não foi possível encontrar o arquivo '%1'.")
                       .arg(QDir::toNativeSeparators(caminho)));
    return Banco::abre(caminho);
}

// --- Removal ---

bool NomePastaSimples(const QString& nome)
{
    // Only letters and digits pass, accented letters included. Separators, dots and blanks are
    // refused, so the name cannot lead out of the program's folder. The underscore is refused too,
    // so a folder already renamed by RemoveOrgao no longer qualifies.
    if (nome.isEmpty()) return false;
    for (QChar c : nome)
        if (!c.isLetterOrNumber()) return false;
    return true;
}

QString PastaDeCaminho(const QString& caminhoDados)
{
    // Strips separators of both kinds from the two ends: "\dados1\" gives "dados1". Those in the
    // middle stay, and NomePastaSimples then refuses the name.
    QString p = caminhoDados.trimmed();
    while (p.startsWith(QLatin1Char('/')) || p.startsWith(QLatin1Char('\\')))
        p.remove(0, 1);
    while (p.endsWith(QLatin1Char('/')) || p.endsWith(QLatin1Char('\\')))
        p.chop(1);
    return p;
}

// The stamp goes down to the second, so removals of a folder with the same name at different times
// get different names.
QString NomePastaRemovida(const QString& pasta, const QDateTime& quando)
{
    return pasta + QLatin1Char('_') + quando.toString(QStringLiteral("ddMMyyyy_HHmmss"));
}

// Takes a body off the register and renames its folder; the files themselves are kept. The result
// tells how the renaming went, not whether the register entry was deleted.
ResultadoRenomeacao RemoveOrgao(const Sessao& s, const QString& codigo, const QDateTime& quando)
{
    // The body's database is shared with the run: closing it releases the file.
    Banco banco = s.banco;
    // Comes before the renaming, because Windows does not rename a folder while a file in it is
    // open. The session's own database is closed by this too, so another has to be opened before
    // it is used again.
    banco.fecha();
    const QString pasta = PastaDeCaminho(s.caminhoDados);
    ResultadoRenomeacao r = ResultadoRenomeacao::FalhaAcesso;
    if (!NomePastaSimples(pasta)) {
        // Not a folder this program made: left for the user to remove.
        r = ResultadoRenomeacao::SemPermissao;
    } else {
        const QDir programa(CaminhoPrograma());
        const QString origem = programa.filePath(pasta);
        const QString destino = programa.filePath(NomePastaRemovida(pasta, quando));
        // The source must be an existing folder inside the program's folder and the new name must
        // be free. When the renaming itself fails, the two folders are tested for writing: both
        // writable means an access failure, otherwise missing permission.
        if (!QFileInfo(origem).isDir() || QFileInfo::exists(destino) ||
            !Arquivos::DentroDe(origem, CaminhoPrograma()))
            r = ResultadoRenomeacao::FalhaAcesso;
        else if (QDir().rename(origem, destino))
            r = ResultadoRenomeacao::Renomeada;
        else
            r = QFileInfo(CaminhoPrograma()).isWritable() && QFileInfo(origem).isWritable()
                    ? ResultadoRenomeacao::FalhaAcesso
                    : ResultadoRenomeacao::SemPermissao;
    }
    // Runs whatever became of the folder, so the body leaves the register even when its folder
    // keeps the old name. It uses bancoData, not the database closed above.
    s.bancoData.executa(QStringLiteral("DELETE FROM OrgaosCad WHERE Codigo_Lrf = ?"),
                        {Texto(codigo)});
    return r;
}

} // namespace Configuracao
