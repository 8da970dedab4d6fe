#include "Institucional.h"

#include "Classificacao.h"
#include "platform/Mensagens.h"
#include "shell/Auxiliares.h"
#include "store/Pesquisas.h"

namespace Institucional {
namespace {

const auto banco = Classificacao::BancoAtual;

} // namespace

QList<Unidade> Lista()
{
    QList<Unidade> r;
    try {
        for (Consulta c = banco().consulta(QStringLiteral(
                 "SELECT o.codigo || u.codigo, u.nome FROM "
                 "ClassificacaoInstitucionalUnidadeOrcamentaria u "
                 "INNER JOIN ClassificacaoInstitucionalOrgao o ON "
                 "o.idClassificacaoInstitucionalOrgao = "
                 "u.ClassificacaoInstitucionalOrgao_idClassInstOrgao ORDER BY o.codigo, u.codigo"));
             !c.eof(); c.proximo())
            r.append({c.texto(0).trimmed(), c.texto(1).trimmed()});
    } catch (...) {
        MostraErro(QStringLiteral("Erro na Exibição dos Dados"));
    }
    return r;
}

bool Existe(const QString& codigo)
{
    return !RetornaIdUnidadeOrcamentaria(codigo).isEmpty();
}

QString Critica(const Unidade& u)
{
    if (u.codigo.trimmed().isEmpty() || u.nome.trimmed().isEmpty())
        return QStringLiteral("Preencha Todos os Campos.");
    if (u.codigo.trimmed().size() < 5)
        return QStringLiteral("A Classificação Institucional deve ter no mínimo 5 caracteres.");
    return QString();
}

bool Inclui(const Unidade& u)
{
    try {
        QString orgao = RetornaIdOrgaoInstitucional(u.codigo.left(2));
        if (orgao.isEmpty()) {
            const int id = ProximoCodigo(QStringLiteral("ClassificacaoInstitucionalOrgao"),
                                         QStringLiteral("idClassificacaoInstitucionalOrgao"));
            if (id == 0) return false;
            banco().executa(
                QStringLiteral("INSERT INTO ClassificacaoInstitucionalOrgao "
                               "(idClassificacaoInstitucionalOrgao, descricao, cnpj, codigo) "
                               "VALUES (?, ?, '', ?)"),
                {id, u.nome, u.codigo.left(2)});
            orgao = RetornaIdOrgaoInstitucional(u.codigo.left(2));
        }
        if (RetornaIdUnidadeOrcamentaria(u.codigo).isEmpty()) {
            const int id =
                ProximoCodigo(QStringLiteral("ClassificacaoInstitucionalUnidadeOrcamentaria"),
                              QStringLiteral("idClassificacaoInstitucionalUnidadeOrcamentaria"));
            if (id == 0) return false;
            if (u.nome.size() > 100)
                throw Erro(QStringLiteral("O nome da unidade tem mais de 100 caracteres."));
            banco().executa(
                QStringLiteral("INSERT INTO ClassificacaoInstitucionalUnidadeOrcamentaria "
                               "(idClassificacaoInstitucionalUnidadeOrcamentaria, nome, cnpj, "
                               "codigo, ClassificacaoInstitucionalOrgao_idClassInstOrgao) VALUES "
                               "(?, ?, '', ?, ?)"),
                {id, u.nome, u.codigo.mid(2, 9), orgao.toLongLong()});
        }
        return true;
    } catch (...) {
        MostraErro(QStringLiteral("Erro na Inclusão dados no Anexo"));
        return false;
    }
}

bool Atualiza(const Unidade& u)
{
    try {
        const QString id = RetornaIdUnidadeOrcamentaria(u.codigo);
        if (id.isEmpty()) return true;
        if (u.nome.size() > 100)
            throw Erro(QStringLiteral("O nome da unidade tem mais de 100 caracteres."));
        banco().executa(
            QStringLiteral("UPDATE ClassificacaoInstitucionalUnidadeOrcamentaria SET nome = ? "
                           "WHERE idClassificacaoInstitucionalUnidadeOrcamentaria = ?"),
            {u.nome, id.toLongLong()});
        return true;
    } catch (...) {
        MostraErro(QStringLiteral("Erro na Atualização."));
        return false;
    }
}

bool Exclui(const QString& codigo)
{
    try {
        const QString id = RetornaIdUnidadeOrcamentaria(codigo);
        if (id.isEmpty()) return true;
        const qint64 orgao = RetornaIdOrgaoInstitucional(codigo.left(2)).toLongLong();
        QList<qint64> ids;
        for (Consulta c = banco().consulta(
                 QStringLiteral(
                     "SELECT idClassificacaoInstitucionalUnidadeOrcamentaria FROM "
                     "ClassificacaoInstitucionalUnidadeOrcamentaria WHERE codigo = ? AND "
                     "ClassificacaoInstitucionalOrgao_idClassInstOrgao = ?"),
                 {codigo.mid(2, 9), orgao});
             !c.eof(); c.proximo())
            ids << c.inteiro(0);
        // The refusal names the commitments, today the one register that uses these codes.
        if (Classificacao::EmUso(RegistroDescricoes::Classe::Unidade, ids)) {
            MsgBox(QStringLiteral(
                "Impossível excluir, unidade orçamentária já utilizada nos empenhos do "
                "Anexo 14"));
            return false;
        }
        Transacao t(banco());
        banco().executa(
            QStringLiteral("DELETE FROM ClassificacaoInstitucionalUnidadeOrcamentaria WHERE "
                           "codigo = ? AND ClassificacaoInstitucionalOrgao_idClassInstOrgao = ?"),
            {codigo.mid(2, 9), orgao});
        if (banco()
                .escalar(QStringLiteral(
                             "SELECT 1 FROM ClassificacaoInstitucionalUnidadeOrcamentaria WHERE "
                             "ClassificacaoInstitucionalOrgao_idClassInstOrgao = ? LIMIT 1"),
                         {orgao})
                .isNull())
            banco().executa(QStringLiteral("DELETE FROM ClassificacaoInstitucionalOrgao WHERE "
                                           "idClassificacaoInstitucionalOrgao = ?"),
                            {orgao});
        t.confirma();
        return true;
    } catch (...) {
        MostraErro(QStringLiteral("Erro na Exclusão."));
        return false;
    }
}

} // namespace Institucional
