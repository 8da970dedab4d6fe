/*
 * Keeps the register of budget units and the organs above them, which share one institutional
 * code: the first two characters find the organ, the next nine at most find the unit. The window's
 * row is judged by Critica before Inclui or Atualiza writes it, since neither of these repeats its
 * tests. Organs have no routine of their own: Inclui creates one when a unit needs it and Exclui
 * drops it when no unit is left under it. Nothing is cached, so every routine looks the ids up
 * again in the database it is given.
 */
#include "Institucional.h"

#include "Classificacao.h"
#include "platform/Erro.h"
#include "shell/Auxiliares.h"
#include "store/Pesquisas.h"

namespace Institucional {

// The extern declarations in the header give these constants external linkage; without them a
// const at namespace scope would be private to this source and the window could not link to them.
const QString ErroLista = QStringLiteral("Erro na Exibição dos Dados");
const QString ErroInclusao = QStringLiteral("Erro na Inclusão dados no Anexo");
const QString ErroAtualizacao = QStringLiteral("Erro na Atualização.");
const QString ErroExclusao = QStringLiteral("Erro na Exclusão.");

// The code shown is glued together from the two tables, organ "02" and unit "001" giving "02001";
// the other routines take it in this form and cut it again.
QList<Unidade> Lista(const Banco& banco)
{
    QList<Unidade> r;
    for (Consulta c = banco.consulta(QStringLiteral(
             "SELECT o.codigo || u.codigo, u.nome FROM "
             "ClassificacaoInstitucionalUnidadeOrcamentaria u "
             "INNER JOIN ClassificacaoInstitucionalOrgao o ON "
             "o.idClassificacaoInstitucionalOrgao = "
             "u.ClassificacaoInstitucionalOrgao_idClassInstOrgao ORDER BY o.codigo, u.codigo"));
         !c.eof(); c.proximo())
        r.append({c.texto(0).trimmed(), c.texto(1).trimmed()});
    return r;
}

// Same lookup that Inclui makes before its second insert, so a yes here means that Inclui would
// add no unit for the code.
bool Existe(const Banco& banco, const QString& codigo)
{
    return !PesquisasBanco::RetornaIdUnidadeOrcamentaria(banco, codigo).isEmpty();
}

// Answers the first notice that applies. Blanks at the ends do not count towards the length:
// "0201" is refused with four characters, "02001" passes with five.
QString Critica(const Unidade& u)
{
    if (u.codigo.trimmed().isEmpty() || u.nome.trimmed().isEmpty())
        return QStringLiteral("Preencha Todos os Campos.");
    if (u.codigo.trimmed().size() < 5)
        return QStringLiteral("A Classificação Institucional deve ter no mínimo 5 caracteres.");
    return QString();
}

// Works in two steps, the organ first because the unit's row stores the organ's id. Both steps
// look before they insert, so a code already complete writes nothing and still answers true.
bool Inclui(const Banco& banco, const Unidade& u, const FalhaRotina& falha)
{
    QString orgao = PesquisasBanco::RetornaIdOrgaoInstitucional(banco, u.codigo.left(2));
    if (orgao.isEmpty()) {
        // The insert writes the id itself, so a number must be had from ProximoCodigo beforehand;
        // 0 means there is none, and the routine leaves before the insert.
        const int id = ProximoCodigo(banco, QStringLiteral("ClassificacaoInstitucionalOrgao"),
                                     QStringLiteral("idClassificacaoInstitucionalOrgao"), falha);
        if (id == 0) return false;
        banco.executa(QStringLiteral("INSERT INTO ClassificacaoInstitucionalOrgao "
                                     "(idClassificacaoInstitucionalOrgao, descricao, cnpj, codigo) "
                                     "VALUES (?, ?, '', ?)"),
                      {id, u.nome, u.codigo.left(2)});
        // Read back so that orgao holds the stored id as text on both paths, whether the organ was
        // found or has just been created.
        orgao = PesquisasBanco::RetornaIdOrgaoInstitucional(banco, u.codigo.left(2));
    }
    if (PesquisasBanco::RetornaIdUnidadeOrcamentaria(banco, u.codigo).isEmpty()) {
        const int id =
            ProximoCodigo(banco, QStringLiteral("ClassificacaoInstitucionalUnidadeOrcamentaria"),
                          QStringLiteral("idClassificacaoInstitucionalUnidadeOrcamentaria"), falha);
        if (id == 0) return false;
        if (u.nome.size() > 100)
            throw Erro(QStringLiteral("O nome da unidade tem mais de 100 caracteres."));
        // mid(2, 9) is what follows the organ's two characters: "02001" is stored as "001", and
        // the eleven characters of a full code are used up exactly (2 + 9).
        banco.executa(
            QStringLiteral("INSERT INTO ClassificacaoInstitucionalUnidadeOrcamentaria "
                           "(idClassificacaoInstitucionalUnidadeOrcamentaria, nome, cnpj, "
                           "codigo, ClassificacaoInstitucionalOrgao_idClassInstOrgao) VALUES "
                           "(?, ?, '', ?, ?)"),
            {id, u.nome, u.codigo.mid(2, 9), orgao.toLongLong()});
    }
    return true;
}

// Finds the row by code and changes only its name. A code that is not listed is passed over
// silently, and this comes before the length test, so a long name throws only for a unit that
// exists.
void Atualiza(const Banco& banco, const Unidade& u)
{
    const QString id = PesquisasBanco::RetornaIdUnidadeOrcamentaria(banco, u.codigo);
    if (id.isEmpty()) return;
    if (u.nome.size() > 100)
        throw Erro(QStringLiteral("O nome da unidade tem mais de 100 caracteres."));
    banco.executa(
        QStringLiteral("UPDATE ClassificacaoInstitucionalUnidadeOrcamentaria SET nome = ? "
                       "WHERE idClassificacaoInstitucionalUnidadeOrcamentaria = ?"),
        {u.nome, id.toLongLong()});
}

Desfecho Exclui(const Banco& banco, const QString& codigo)
{
    const QString id = PesquisasBanco::RetornaIdUnidadeOrcamentaria(banco, codigo);
    if (id.isEmpty()) return {true, {}};
    const qint64 orgao =
        PesquisasBanco::RetornaIdOrgaoInstitucional(banco, codigo.left(2)).toLongLong();
    // Gathers all the units with this code under the organ, not just the one the lookup gave,
    // because the delete below goes by code and organ: what is tested for use must be the same set
    // that is removed.
    QList<qint64> ids;
    for (Consulta c = banco.consulta(
             QStringLiteral("SELECT idClassificacaoInstitucionalUnidadeOrcamentaria FROM "
                            "ClassificacaoInstitucionalUnidadeOrcamentaria WHERE codigo = ? AND "
                            "ClassificacaoInstitucionalOrgao_idClassInstOrgao = ?"),
             {codigo.mid(2, 9), orgao});
         !c.eof(); c.proximo())
        ids << c.inteiro(0);
    // The refusal names the commitments, today the one register that uses these codes.
    if (Classificacao::EmUso(banco, RegistroDescricoes::Classe::Unidade, ids))
        return {false, QStringLiteral("Impossível excluir, unidade orçamentária já utilizada "
                                      "nos empenhos do Anexo 14")};
    // One transaction for both deletes, so that the organ's removal is confirmed together with
    // that of its last unit.
    Transacao t(banco);
    banco.executa(
        QStringLiteral("DELETE FROM ClassificacaoInstitucionalUnidadeOrcamentaria WHERE "
                       "codigo = ? AND ClassificacaoInstitucionalOrgao_idClassInstOrgao = ?"),
        {codigo.mid(2, 9), orgao});
    // Must run after the unit's delete; before it, the unit itself would still be found and the
    // organ would never go.
    if (banco
            .escalar(
                QStringLiteral("SELECT 1 FROM ClassificacaoInstitucionalUnidadeOrcamentaria WHERE "
                               "ClassificacaoInstitucionalOrgao_idClassInstOrgao = ? LIMIT 1"),
                {orgao})
            .isNull())
        banco.executa(QStringLiteral("DELETE FROM ClassificacaoInstitucionalOrgao WHERE "
                                     "idClassificacaoInstitucionalOrgao = ?"),
                      {orgao});
    t.confirma();
    return {true, {}};
}

} // namespace Institucional
