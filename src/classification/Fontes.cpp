/*
 * Keeps the register of funding sources on two levels: master rows in FontesGovernoMunicipal or
 * FontesGovernoEstadual, and rows in Fontes that link a master to one bimester. Saving finds or
 * inserts the master by its code and then calls vincula for the open period. Excluding and
 * importing work on the links, after a check of the registered uses, and excluding the last link
 * of a master deletes the master too. Texts for the user come back in the result and questions go
 * through a callback, so the code here opens no window.
 */
#include "Fontes.h"

#include "Classificacao.h"
#include "annexes/annex01/descricao/DescricaoAnexo01.h"
#include "platform/Mensagens.h"
#include "platform/Ponteiro.h"
#include "shell/Conversoes.h"
#include "shell/DadosOrgao.h"
#include "shell/Sessao.h"
#include "store/CriticasRegistros.h"
#include "store/ValoresBanco.h"

#include <QSet>

namespace Fontes {
namespace {

// Must stay above TextoAtualizacao, which is built from it at start-up: constants of one source
// file are initialised in the order they are written.
const QString CrLf = QStringLiteral("\r\n");

// The columns are read by position: the first is the code, the second the text. The label joins
// both, so code 1 with text Tesouro becomes "1 - Tesouro".
QList<Componente> componentes(const Banco& banco, const QString& sql)
{
    QList<Componente> r;
    for (Consulta c = banco.consulta(sql); !c.eof(); c.proximo())
        r.append({c.texto(0), c.texto(0) + QStringLiteral(" - ") + c.texto(1)});
    return r;
}

// The first master row of that code in the register (0 when none).
qint64 idMestre(const Banco& banco, bool estadual, const QString& codigo)
{
    // Should a code have several rows, the lowest id wins, so repeated lookups agree. No row gives
    // a null value, which toLongLong turns into 0; the callers rely on 0 meaning none.
    const QString sql =
        estadual ? QStringLiteral("SELECT idFontesGovernoEstadual FROM FontesGovernoEstadual "
                                  "WHERE codigo = ? ORDER BY idFontesGovernoEstadual LIMIT 1")
                 : QStringLiteral("SELECT idFontesGovernoMunicipal FROM FontesGovernoMunicipal "
                                  "WHERE codigo = ? ORDER BY idFontesGovernoMunicipal LIMIT 1");
    return banco.escalar(sql, {codigo}).toLongLong();
}

QString colunaLink(bool estadual)
{
    return estadual ? QStringLiteral("FontesGovernoEstadual_idFontesGovernoEstadual")
                    : QStringLiteral("FontesGovernoMunicipal_idFontesGovernoMunicipal");
}

void vincula(const Sessao& s, bool estadual, qint64 id)
{
    // Calling this twice does no harm: an id of 0, or a link that is already there for the period,
    // ends it before the insert. Only the column of the chosen register is filled, and
    // ImportaAnterior later reads both columns back as the link's key.
    if (id == 0) return;
    const QString col = colunaLink(estadual);
    if (!s.banco
             .escalar(
                 QStringLiteral("SELECT 1 FROM Fontes WHERE BimReferencia = ? AND %1 = ? LIMIT 1")
                     .arg(col),
                 {s.chavePeriodo(), id})
             .isNull())
        return;
    s.banco.executa(QStringLiteral("INSERT INTO Fontes (BimReferencia, %1) VALUES (?, ?)").arg(col),
                    {s.chavePeriodo(), id});
}

bool codigoInvalido(const QString& codigo)
{
    // The comparison is on the exact text, so an all-zero entry is recognised only at a length of
    // five or ten; a typed code should have gone through CompletaCodigoManual first.
    return codigo.isEmpty() || codigo == QLatin1String("0000000000") ||
           codigo == QLatin1String("00000");
}

const QString TextoAtualizacao = QStringLiteral(" Fonte de Recurso já cadastrada.") + CrLf +
                                 QStringLiteral(" Deseja atualizar o registro ?");

} // namespace

const QString TituloConfirmacao = QStringLiteral("Confirmação de Exclusão");
const QString ErroGravacao = QStringLiteral("Erro ao tentar gravar a fonte de recursos.");

bool Estadual(const Sessao& s)
{
    return RetornaEsfera(s) == QLatin1String("E");
}

QList<Linha> Lista(const Sessao& s)
{
    QList<Linha> r;
    Ponteiro::Ampulheta ampulheta;
    Consulta c;
    if (RetornaEsfera(s) == QLatin1String("M")) {
        // The description is put together from the three component tables only when all three are
        // found. GravaManual fills no component columns, so for its rows the joins find nothing
        // and the CASE falls back to m.descricao; with inner joins those sources would vanish from
        // the list.
        c = s.banco.consulta(
            QStringLiteral(
                "SELECT m.codigo, CASE WHEN u.codigo IS NOT NULL AND g.codigo IS NOT NULL AND "
                "e.codigo IS NOT NULL THEN u.descricao || ' - ' || g.descricao || ' - ' || "
                "e.descricao ELSE m.descricao END FROM Fontes f INNER JOIN "
                "FontesGovernoMunicipal m "
                "ON m.idFontesGovernoMunicipal = "
                "f.FontesGovernoMunicipal_idFontesGovernoMunicipal "
                "LEFT JOIN FontesGovernoMunicipalIdentificadorUso u ON u.codigo = "
                "m.NumeroDocumentoIdentificacao LEFT JOIN "
                "FontesGovernoMunicipalGrupoDestinacaoRecurso g "
                "ON g.codigo = m.FontesGovMunGrupoDestRecursosidFontesGovMunGrupoDestRecursos "
                "LEFT JOIN FontesGovernoMunicipalEspecificacaoFonte e ON e.codigo = "
                "m.FontesGovMunEspecontesRecursosidFontesGovMunEspecFontesRecursos "
                "WHERE f.BimReferencia = ? ORDER BY m.codigo"),
            {s.chavePeriodo()});
    } else {
        c = s.banco.consulta(
            QStringLiteral("SELECT e.codigo, e.descricao FROM Fontes f INNER JOIN "
                           "FontesGovernoEstadual e ON e.idFontesGovernoEstadual = "
                           "f.FontesGovernoEstadual_idFontesGovernoEstadual WHERE "
                           "f.BimReferencia = ? ORDER BY e.codigo"),
            {s.chavePeriodo()});
    }
    for (; !c.eof(); c.proximo())
        r.append({c.texto(0).trimmed(), c.texto(1).trimmed()});
    return r;
}

QList<Componente> IdentificadoresUso(const Banco& banco)
{
    return componentes(banco, QStringLiteral("SELECT codigo, descricao FROM "
                                             "FontesGovernoMunicipalIdentificadorUso ORDER BY "
                                             "codigo"));
}

QList<Componente> GruposDestinacao(const Banco& banco)
{
    return componentes(
        banco, QStringLiteral("SELECT codigo, Codificacao FROM "
                              "FontesGovernoMunicipalGrupoDestinacaoRecurso ORDER BY codigo"));
}

QList<Componente> Especificacoes(const Banco& banco)
{
    return componentes(
        banco,
        QStringLiteral("SELECT codigo, Denominacao FROM FontesGovernoMunicipalEspecificacaoFonte "
                       "ORDER BY codigo"));
}

QString CompletaCodigoManual(const Sessao& s, const QString& codigo)
{
    // Both kinds of code end up ten characters long, but the zeros go to opposite sides: "123"
    // becomes "0000000123" for a state body and "1230000000" otherwise.
    return Estadual(s) ? CompletaZerosEsquerda(codigo, 10) : CompletaZerosDireita(codigo, 10);
}

Gravacao GravaComposta(const Sessao& s, const QString& uso, const QString& grupo,
                       const QString& especificacao, const QString& detalhe,
                       const QString& descricao)
{
    // Without a component or a detail no code of ten characters can be made.
    if (uso.isEmpty() || grupo.isEmpty() || especificacao.isEmpty() || detalhe.isEmpty())
        return {Resultado::Parou,
                QStringLiteral("Preencha todos os dados para cadastrar uma nova fonte.")};
    if (!descricao.isEmpty() && detalhe == QLatin1String("00000"))
        return {Resultado::Parou,
                QStringLiteral("O campo Código de Detalhamento se possuir valor '00000' não pode "
                               "ter descrição")};
    // One character of use, one of group, three of specification and the detail: "1", "2", "345"
    // and "00012" give "1234500012". left cuts longer input, but the detail is taken whole, so the
    // length of ten depends on the caller passing five characters.
    const QString codigo = uso.left(1) + grupo.left(1) + especificacao.left(3) + detalhe;
    Gravacao r{Resultado::Concluido, {}};
    Transacao t(s.banco);
    const bool listada =
        !s.banco
             .escalar(
                 QStringLiteral("SELECT 1 FROM Fontes f INNER JOIN FontesGovernoMunicipal m ON "
                                "m.idFontesGovernoMunicipal = "
                                "f.FontesGovernoMunicipal_idFontesGovernoMunicipal WHERE "
                                "f.BimReferencia = ? AND m.codigo = ? LIMIT 1"),
                 {s.chavePeriodo(), codigo})
             .isNull();
    // A code already listed in the bimester is not an error: the result stays Concluido and only
    // carries a notice.
    if (listada) {
        r.aviso = QStringLiteral("Fonte de Recurso já cadastrada.");
    } else if (idMestre(s.banco, false, codigo) == 0) {
        // One master row per code: a code of another bimester is reused.
        s.banco.executa(
            QStringLiteral("INSERT INTO FontesGovernoMunicipal (NumeroDocumentoIdentificacao, "
                           "FontesGovMunGrupoDestRecursosidFontesGovMunGrupoDestRecursos, "
                           "FontesGovMunEspecontesRecursosidFontesGovMunEspecFontesRecursos, "
                           "FontesGovMun_DetalhamentoDestinacoesRecurso, codigo, descricao) VALUES "
                           "(?, ?, ?, ?, ?, ?)"),
            {uso.left(1), grupo.left(1), especificacao.left(3), detalhe, codigo,
             ParametroTexto(descricao)});
    }
    // The id is looked up again because the insert above does not hand it over; the same lookup
    // serves a new and a reused master.
    vincula(s, false, idMestre(s.banco, false, codigo));
    t.confirma();
    return r;
}

Gravacao GravaManual(const Sessao& s, const QString& codigo, const QString& descricao,
                     const Pergunta& atualizaExistente)
{
    if (codigoInvalido(codigo))
        return {Resultado::Parou,
                QStringLiteral("Campo código '") + codigo + QStringLiteral("' inválido")};
    const bool estadual = Estadual(s);
    const QString tabela = estadual ? QStringLiteral("FontesGovernoEstadual")
                                    : QStringLiteral("FontesGovernoMunicipal");
    const QString colId = estadual ? QStringLiteral("idFontesGovernoEstadual")
                                   : QStringLiteral("idFontesGovernoMunicipal");
    qint64 id = idMestre(s.banco, estadual, codigo);
    const bool existe = id != 0;
    // The callback runs only for a code that exists, and before the transaction is opened, so none
    // stays open while the user decides.
    const bool atualiza = existe && atualizaExistente(TextoAtualizacao);
    Transacao t(s.banco);
    if (atualiza)
        s.banco.executa(QStringLiteral("UPDATE %1 SET codigo = ?, descricao = ? WHERE %2 = ?")
                            .arg(tabela, colId),
                        {codigo, ParametroTexto(descricao), id});
    if (!existe) {
        s.banco.executa(
            QStringLiteral("INSERT INTO %1 (codigo, descricao) VALUES (?, ?)").arg(tabela),
            {codigo, ParametroTexto(descricao)});
        id = idMestre(s.banco, estadual, codigo);
    }
    // A municipal code already in the register is only updated; a state one is
    // listed in the bimester whatever the answer.
    if (estadual || !existe) vincula(s, estadual, id);
    t.confirma();
    // Answering no to the question also ends in Concluido: for a municipal body nothing has been
    // written by then, for a state one at most the link.
    return {Resultado::Concluido, {}};
}

// The revenue rows name a source by its code (not its id, as the registered uses do);
// this check and its text stay with the source register.
Desfecho Exclui(const Sessao& s, const QString& codigo)
{
    // Both uses are checked before the transaction starts, so a refusal leaves the database as it
    // was. The first check goes by code and only within the open bimester.
    const Banco& banco = s.banco;
    if (!banco
             .escalar(ComTabelasAnexo01(
                          QStringLiteral("SELECT 1 FROM {receita} WHERE {fonteReceita} = ? "
                                         "AND BimReferencia = ? LIMIT 1")),
                      {codigo, s.chavePeriodo()})
             .isNull())
        return {false,
                QStringLiteral("Impossível excluir, fonte já utilizada no cadastro de receita")};
    const bool estadual = Estadual(s);
    const qint64 id = idMestre(banco, estadual, codigo);
    // A code that is not in the register is no failure: the empty result means nothing done and no
    // notice.
    if (id == 0) return {};
    const QString col = colunaLink(estadual);
    // EmUso gets the ids of the Fontes rows, as the registered tables point at the link and not at
    // the master row.
    QList<qint64> links;
    for (Consulta c = banco.consulta(
             QStringLiteral("SELECT idFontes FROM Fontes WHERE BimReferencia = ? AND %1 = ?")
                 .arg(col),
             {s.chavePeriodo(), id});
         !c.eof(); c.proximo())
        links << c.inteiro(0);
    // The refusal names the commitments, today the one register that uses these codes.
    if (Classificacao::EmUso(banco, RegistroDescricoes::Classe::Fonte, links))
        return {false,
                QStringLiteral("Impossível excluir, fonte já utilizada nos empenhos do Anexo 14")};
    Transacao t(banco);
    banco.executa(QStringLiteral("DELETE FROM Fontes WHERE BimReferencia = ? AND %1 = ?").arg(col),
                  {s.chavePeriodo(), id});
    // The master row stays while another bimester lists it.
    if (banco.escalar(QStringLiteral("SELECT 1 FROM Fontes WHERE %1 = ? LIMIT 1").arg(col), {id})
            .isNull()) {
        // Id and code must both match, so a master whose code is no longer the given one is kept.
        if (estadual)
            banco.executa(QStringLiteral("DELETE FROM FontesGovernoEstadual WHERE "
                                         "idFontesGovernoEstadual = ? AND codigo = ?"),
                          {id, codigo});
        else
            banco.executa(QStringLiteral("DELETE FROM FontesGovernoMunicipal WHERE "
                                         "idFontesGovernoMunicipal = ? AND codigo = ?"),
                          {id, codigo});
    }
    t.confirma();
    return {true, {}};
}

Desfecho ImportaAnterior(const Sessao& s, bool listaVazia, const Pergunta& substitui)
{
    const Banco& banco = s.banco;
    struct Link
    {
        qint64 id = 0;
        QVariant municipal;
        QVariant estadual;
        QString chave() const
        {
            // The separator keeps the two registers apart: a municipal id 5 gives "5|" and a state
            // id 5 gives "|5", as null becomes empty text.
            return municipal.toString() + QLatin1Char('|') + estadual.toString();
        }
    };
    const auto links = [&banco](const QString& bim) {
        QList<Link> r;
        for (Consulta c = banco.consulta(
                 QStringLiteral("SELECT idFontes, FontesGovernoMunicipal_idFontesGovernoMunicipal, "
                                "FontesGovernoEstadual_idFontesGovernoEstadual FROM Fontes WHERE "
                                "BimReferencia = ? ORDER BY idFontes"),
                 {bim});
             !c.eof(); c.proximo())
            r.append({c.inteiro(0), c.valor(1), c.valor(2)});
        return r;
    };
    const QList<Link> anteriores = links(Classificacao::PeriodoAnterior(s.chavePeriodo()));
    // Without links in the previous period nothing happens, so the current list cannot be replaced
    // by an empty one. This also covers the first bimester, where "201601" leads to "201600".
    if (anteriores.isEmpty()) return {};
    if (!listaVazia &&
        !substitui(QStringLiteral("Todos os atuais cadastros serão substituidas pelos do "
                                  "bimestre anterior.") +
                   CrLf + QStringLiteral("Deseja Continuar ?")))
        return {};
    Ponteiro::Ampulheta ampulheta;
    QSet<QString> chavesAnteriores;
    for (const Link& l : anteriores)
        chavesAnteriores.insert(l.chave());
    const QList<Link> atuais = links(s.chavePeriodo());
    // Say the previous bimester holds 5| and 7| and the current one 7| and 9|: 9| is removed, 7|
    // stays and 5| is added. The kept link keeps its idFontes, so rows that point at it remain
    // valid; deleting and reinserting everything would break them. With listaVazia every current
    // link is kept.
    QSet<QString> mantidas;
    QList<qint64> removidas;
    for (const Link& l : atuais) {
        // A replacing import keeps the links that the previous bimester also has.
        if (!listaVazia && !chavesAnteriores.contains(l.chave()))
            removidas << l.id;
        else
            mantidas.insert(l.chave());
    }
    // Checked on the removals alone and before any write, so a refusal changes nothing; with no
    // removals the answer is false.
    if (Classificacao::EmUso(banco, RegistroDescricoes::Classe::Fonte, removidas))
        return {false, QStringLiteral("Impossível substituir as fontes: há fontes deste "
                                      "bimestre que não estão no bimestre anterior e já são "
                                      "utilizadas nos empenhos do Anexo 14.")};
    Transacao t(banco);
    for (const qint64 id : removidas)
        banco.executa(QStringLiteral("DELETE FROM Fontes WHERE idFontes = ?"), {id});
    for (const Link& l : anteriores) {
        if (mantidas.contains(l.chave())) continue;
        // Adding each inserted key to the set also stops a link that stands twice in the previous
        // bimester from being copied twice.
        mantidas.insert(l.chave());
        banco.executa(QStringLiteral("INSERT INTO Fontes (BimReferencia, "
                                     "FontesGovernoMunicipal_idFontesGovernoMunicipal, "
                                     "FontesGovernoEstadual_idFontesGovernoEstadual) VALUES "
                                     "(?, ?, ?)"),
                      {s.chavePeriodo(), l.municipal, l.estadual});
    }
    t.confirma();
    return {true, {}};
}

} // namespace Fontes

QString ValidaFonteCadastro(const Sessao& s, const QString& acao, const QString& codigo,
                            const QString& descricao, const FalhaCritica& falha)
{
    const Banco& banco = s.banco;
    const Bimestre& bimestre = s.periodo;
    try {
        // The findings are strung together in r, so the user gets all of them at once; an empty
        // text means no objection.
        QString r;
        if (CampoVazio(codigo)) r += QStringLiteral(" Informe a Fonte de  Recurso; ");
        if (CampoVazio(descricao))
            r += QStringLiteral(" Informe a  Descrição da Fonte de  Recurso; ");
        const QString periodo = bimestre.ano() > 0 ? bimestre.chave() : QString();
        if (AcaoGrava(acao)) {
            // A municipal body links its sources from FontesGovernoMunicipal, any other
            // from FontesGovernoEstadual.
            const bool municipal = RetornaEsfera(s) == QLatin1String("M");
            const QString sql =
                municipal
                    ? QStringLiteral("SELECT 1 FROM Fontes f JOIN FontesGovernoMunicipal m ON "
                                     "f.FontesGovernoMunicipal_idFontesGovernoMunicipal = "
                                     "m.idFontesGovernoMunicipal WHERE m.codigo = ? AND "
                                     "f.BimReferencia = ? LIMIT 1")
                    : QStringLiteral("SELECT 1 FROM Fontes f JOIN FontesGovernoEstadual e ON "
                                     "f.FontesGovernoEstadual_idFontesGovernoEstadual = "
                                     "e.idFontesGovernoEstadual WHERE e.codigo = ? AND "
                                     "f.BimReferencia = ? LIMIT 1");
            // Only the open bimester is searched: a code that exists just as a master row, or in
            // another period, is accepted.
            if (ExisteLinha(banco, sql, {codigo, periodo}))
                r += QStringLiteral(" A fonte de recurso já existe.");
        }
        // The revenue check applies to action "E" alone and repeats the one in Exclui, down to the
        // text, so both should change together.
        if (acao == QLatin1String("E") &&
            ExisteLinha(banco,
                        ComTabelasAnexo01(
                            QStringLiteral("SELECT 1 FROM {receita} WHERE {fonteReceita} = ? AND "
                                           "BimReferencia = ? LIMIT 1")),
                        {codigo, periodo}))
            r += QStringLiteral("Impossível excluir, fonte já utilizada no cadastro de receita");
        return r;
    } catch (...) {
        // Any exception from the checks is caught here and handed to FalhaDaCritica with the
        // caller's falha, and its result becomes the answer.
        return FalhaDaCritica(
            QStringLiteral(
                "Erro ao tentar validar dados do Anexo01 - Cadastro de Fonte de Recursos. "),
            falha);
    }
}
