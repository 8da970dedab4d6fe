#include "VerificaCadastros.h"

#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "shell/Estado.h"

void AvisaAbertura(const QString& texto)
{
    MsgBox(texto, Botoes::Ok, Icone::Exclamacao, QStringLiteral("Erro de Abertura"));
}

// The text names the annex where the persons come from, so it stays.
bool VerificaCadastroPessoas()
{
    bool temPessoa = false;
    try {
        temPessoa =
            !Estado().BancoOrgao.escalar(QStringLiteral("SELECT 1 FROM Pessoa LIMIT 1")).isNull();
    } catch (const std::exception&) {
        temPessoa = false;
    }
    if (!temPessoa) AvisaAbertura(QStringLiteral("É necessário o cadastro de pessoas no Anexo 42"));
    return temPessoa;
}
