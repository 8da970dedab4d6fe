/*
 * Merges the court's Annex 42 answer into the body database: people, their responsibility links,
 * organs and budget units. The public function fetches the answer, opens a transaction and hands
 * the items of 'obj' one by one to a Sincronizacao object, which goes from a managing unit to its
 * responsible people, then to the unit's own person row, then to its budget units. Rows are looked
 * up by document or code before an insert, so a repeated refresh finds what an earlier one stored.
 * The date stamp follows the last item. An exception on the way undoes the transaction and comes
 * back as a FalhaApi.
 */
#include "SincronizaAnexo42.h"

#include "Api.h"
#include "annexes/kestal/descricao/DescricaoAnexo42.h"
#include "platform/Banco.h"
#include "shell/Conversoes.h"
#include "shell/Sessao.h"

namespace {

// The court's function codes of an expense-ordering person.
bool ehOrdenador(const ValorJson& responsavel)
{
    // The code is read as text and then parsed, so one that does not parse gives nullopt, which
    // equals neither 1 nor 3: the person is then registered as no orderer.
    const auto codigo =
        NumeroJson::le(Api::Texto(responsavel, QStringLiteral("idFuncao")).trimmed());
    const auto n = codigo ? codigo->paraInteiro() : std::nullopt;
    return n == 1 || n == 3;
}

// An absent number is bound as a null of integer type, so that the column receives NULL and not a
// misleading 0.
QVariant valorOuNulo(const std::optional<qint64>& n)
{
    return n ? QVariant(*n) : QVariant(QMetaType(QMetaType::LongLong));
}

// Applies one answer and opens no transaction itself: the caller wraps the unidadeGestora calls
// and the closing carimbaMovimentos in one, so an error halfway also undoes the units already
// written.
class Sincronizacao
{
public:
    explicit Sincronizacao(const Banco& banco) : m_banco(banco) {}

    void unidadeGestora(const ValorJson& unidade)
    {
        if (!unidade.ehObjeto())
            throw ErroApi(QStringLiteral("Um item de 'obj' da resposta da API não é um objeto."));
        const QString cnpj = Api::TextoObrigatorio(unidade, QStringLiteral("cnpj"));
        const QString nomeUnidade = Api::Texto(unidade, QStringLiteral("nomeUnidade"));
        // A null pointer from Api::Lista means that there is nothing to walk, and the loop is
        // skipped; the same holds for the budget units below.
        if (const ListaJson* responsaveis = Api::Lista(unidade, QStringLiteral("responsaveis")))
            for (const ValorJson& r : *responsaveis)
                responsavel(r);
        // Runs after the responsible people: should one of them carry the same document as the
        // unit, the row they share ends with the unit's name and marks.
        pessoaDaUnidade(cnpj, nomeUnidade);
        if (const ListaJson* unidades =
                Api::Lista(unidade, QStringLiteral("unidadesOrcamentarias")))
            for (const ValorJson& u : *unidades)
                unidadeOrcamentaria(u, cnpj, nomeUnidade);
    }

    void carimbaMovimentos(const QDate& hoje)
    {
        // Touches just the rows without a date, so those stamped by an earlier refresh keep
        // theirs. One statement covers the whole table, which is why it runs once, after the last
        // item.
        m_banco.executa(
            ComNomesAnexo42(QStringLiteral("UPDATE {unidades} SET {atualizacao} = ? "
                                           "WHERE {atualizacao} IS NULL OR {atualizacao} = ''")),
            {hoje.toString(QStringLiteral("yyyy-MM-dd"))});
    }

private:
    // When several people share a document the lowest idPessoa wins, so repeated refreshes settle
    // on the same row. The document type is not compared.
    QVariant pessoaPorDocumento(const QString& documento) const
    {
        return m_banco.escalar(QStringLiteral("SELECT idPessoa FROM Pessoa WHERE "
                                              "numeroDocumentoIdentificador = ? "
                                              "ORDER BY idPessoa LIMIT 1"),
                               {documento});
    }

    // Gives 1 on an empty table and 8 when the highest id is 7. The id is not reserved: the row
    // must be inserted before the next call for the same table, or both calls give the same
    // number.
    qint64 proximoId(const QString& tabela, const QString& coluna) const
    {
        return m_banco
            .escalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 FROM %2")
                         .arg(Identificador(coluna), Identificador(tabela)))
            .toLongLong();
    }

    // A person already registered under the CPF keeps name and marks: the
    // register may have been corrected by hand. Only a missing link is added,
    // and a link, once there, keeps the responsibility it was made with.
    void responsavel(const ValorJson& r)
    {
        if (!r.ehObjeto())
            throw ErroApi(QStringLiteral("Um responsável da resposta da API não é um objeto."));
        const QString cpf = Api::TextoObrigatorio(r, QStringLiteral("cpf"));
        QVariant idPessoa = pessoaPorDocumento(cpf);
        if (idPessoa.isNull()) {
            m_banco.executa(QStringLiteral("INSERT INTO Pessoa (numeroDocumentoIdentificador, "
                                           "idTipoDocumentoIdentificador, Nome, PessoaOrdenador) "
                                           "VALUES (?, 0, ?, ?)"),
                            {cpf, TrocaApostrofoCrase(Api::Texto(r, QStringLiteral("nome"))),
                             ehOrdenador(r) ? 1 : 0});
            // Has to be read directly after the insert, before another insert on this connection
            // changes it.
            idPessoa = m_banco.ultimoId();
        }
        // The lookup goes by person alone, so someone responsible for two units of the answer gets
        // one link, from the first unit met. The names are resolved on first use and the SQL is
        // then reused.
        static const QString sqlVinculo = ComNomesAnexo42(
            QStringLiteral("SELECT 1 FROM {responsaveis} WHERE {pessoa} = ? LIMIT 1"));
        const bool temVinculo = !m_banco.escalar(sqlVinculo, {idPessoa}).isNull();
        if (temVinculo) return;
        // No row of tabAnexo42MovimentoAPI belongs to a person, so the link
        // keeps its own id there, as it always has; nothing reads the column.
        const TabelaAnexo& vinculos = Descricao42::Responsaveis();
        const qint64 id = proximoId(vinculos.nome, vinculos.campo());
        static const QString sqlInsere = ComNomesAnexo42(
            QStringLiteral("INSERT INTO {responsaveis} ({idVinculo}, {idResponsavel}, "
                           "{unidadeDoResponsavel}, {pessoa}, {funcao}) VALUES (?, ?, ?, ?, ?)"));
        m_banco.executa(sqlInsere, {id, valorOuNulo(Api::Inteiro(r, QStringLiteral("id"))), id,
                                    idPessoa, Api::Texto(r, QStringLiteral("funcao"))});
    }

    // The managing unit is kept as a company person under its CNPJ, with the
    // name the court gives it; a removed row comes back.
    void pessoaDaUnidade(const QString& cnpj, const QString& nomeUnidade)
    {
        QVariant idPessoa = pessoaPorDocumento(cnpj);
        if (idPessoa.isNull()) {
            m_banco.executa(
                QStringLiteral("INSERT INTO Pessoa (numeroDocumentoIdentificador) VALUES (?)"),
                {cnpj});
            idPessoa = m_banco.ultimoId();
        }
        // Fills both the new row, which holds just the document so far, and a row found by it.
        // Unlike a responsible person, the unit has its name, type and marks overwritten at each
        // refresh.
        m_banco.executa(QStringLiteral("UPDATE Pessoa SET idTipoDocumentoIdentificador = 1, "
                                       "Nome = ?, Deletado = 0, PessoaOrdenador = 0 "
                                       "WHERE idPessoa = ?"),
                        {nomeUnidade, idPessoa});
    }

    QVariant orgaoPorCodigo(const QString& codigo) const
    {
        return m_banco.escalar(QStringLiteral("SELECT idClassificacaoInstitucionalOrgao FROM "
                                              "ClassificacaoInstitucionalOrgao WHERE codigo = ? "
                                              "ORDER BY idClassificacaoInstitucionalOrgao LIMIT 1"),
                               {codigo});
    }

    void unidadeOrcamentaria(const ValorJson& u, const QString& cnpj, const QString& nomeUnidade)
    {
        if (!u.ehObjeto())
            throw ErroApi(
                QStringLiteral("Uma unidade orçamentária da resposta da API não é um objeto."));
        const QString classificacao =
            Api::TextoObrigatorio(u, QStringLiteral("classificacaoInstitucional"));
        // Two characters are the least that hold an organ code. Exactly two are accepted, and lead
        // to the blank unit code handled below.
        if (classificacao.size() < 2)
            throw ErroApi(QStringLiteral("Classificação institucional inválida na resposta da "
                                         "API: %1")
                              .arg(classificacao));
        const QString codigoOrgao = classificacao.left(2);
        QVariant idOrgao = orgaoPorCodigo(codigoOrgao);
        if (idOrgao.isNull()) {
            // The organ takes the id of the budget unit that brings it; when
            // that id is already another organ's, the next free one, so that
            // one clash does not hold back the whole refresh for good.
            std::optional<qint64> id = Api::Inteiro(u, QStringLiteral("id"));
            // The order of the tests matters: the id is dereferenced for the query once it is
            // known to be present and positive.
            const bool livre =
                id && *id > 0 &&
                m_banco
                    .escalar(QStringLiteral("SELECT 1 FROM ClassificacaoInstitucionalOrgao WHERE "
                                            "idClassificacaoInstitucionalOrgao = ?"),
                             {*id})
                    .isNull();
            if (!livre)
                id = proximoId(QStringLiteral("ClassificacaoInstitucionalOrgao"),
                               QStringLiteral("idClassificacaoInstitucionalOrgao"));
            // Here id holds a value whatever the answer brought: either its own free id or the one
            // from proximoId.
            m_banco.executa(QStringLiteral("INSERT INTO ClassificacaoInstitucionalOrgao "
                                           "(idClassificacaoInstitucionalOrgao, descricao, cnpj, "
                                           "codigo) VALUES (?, ?, ?, ?)"),
                            {*id, TrocaApostrofoCrase(nomeUnidade), cnpj, codigoOrgao});
            idOrgao = *id;
        }
        // A blank unit code is stored and looked up as the empty text, never as
        // null, so that the next refresh finds the unit again.
        QString codigoUnidade = classificacao.mid(2, 9);
        // Up to nine characters after the organ code form the unit code: "02031" gives organ "02"
        // and unit "031". The COALESCE in the lookup and in the insert turns the cleared text into
        // '' even if it is bound as NULL.
        if (codigoUnidade.trimmed().isEmpty()) codigoUnidade.clear();
        const bool existe =
            !m_banco
                 .escalar(
                     QStringLiteral("SELECT 1 FROM ClassificacaoInstitucionalUnidadeOrcamentaria "
                                    "WHERE ClassificacaoInstitucionalOrgao_idClassInstOrgao = ? "
                                    "AND codigo = COALESCE(?, '') LIMIT 1"),
                     {idOrgao, codigoUnidade})
                 .isNull();
        // A unit is known by its organ and code together, so the same code may exist under two
        // organs. One already there is left as it is, name included.
        if (existe) return;
        const qint64 id =
            proximoId(QStringLiteral("ClassificacaoInstitucionalUnidadeOrcamentaria"),
                      QStringLiteral("idClassificacaoInstitucionalUnidadeOrcamentaria"));
        m_banco.executa(
            QStringLiteral("INSERT INTO ClassificacaoInstitucionalUnidadeOrcamentaria "
                           "(idClassificacaoInstitucionalUnidadeOrcamentaria, nome, cnpj, codigo, "
                           "ClassificacaoInstitucionalOrgao_idClassInstOrgao) "
                           "VALUES (?, ?, '', COALESCE(?, ''), ?)"),
            {id, TrocaApostrofoCrase(Api::Texto(u, QStringLiteral("nomeUnidadeOrcamentaria"))),
             codigoUnidade, idOrgao});
    }

    const Banco& m_banco;
};

} // namespace

FalhaApi SincronizaAnexo42Orgao(const Sessao& sessao, const QString& orgao)
{
    try {
        const QUrl url = Api::Endereco(sessao.modoDesenvolvedor, QStringLiteral("anexo42"),
                                       {{QStringLiteral("orgao"), Api::PastaDoParametro(orgao)},
                                        {QStringLiteral("dataAtualizacao"), QString()}});
        // The request is finished before the transaction opens, so the database is not kept in a
        // transaction while the network answers.
        const ValorJson resposta = Api::LeEnvelope(RequisicaoGet(url));
        const Banco& banco = sessao.banco;
        Transacao transacao(banco);
        Sincronizacao s(banco);
        for (const ValorJson& unidade : resposta[QStringLiteral("obj")].lista())
            s.unidadeGestora(unidade);
        s.carimbaMovimentos(Api::Relogio()());
        transacao.confirma();
    } catch (const std::exception& e) {
        // The transaction object is already destroyed here, so the undoing comes before the
        // failure is recorded. The caller tells success by nullopt.
        return Api::RegistraFalha(QStringLiteral("SincronizaAnexo42"), e);
    }
    return std::nullopt;
}
