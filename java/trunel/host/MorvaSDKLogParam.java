package trunel.host;

/** A report of the player's role. */
public final class MorvaSDKLogParam extends Parameters {
    public void setDataType(int value) { put("DataType", value); }
    public void setServerID(String value) { put("ServerID", value); }
    public void setServerName(String value) { put("ServerName", value); }
    public void setRoleName(String value) { put("RoleName", value); }
    public void setRoleLevel(String value) { put("RoleLevel", value); }
    public void setRoleID(String value) { put("RoleID", value); }
    public void setOrderId(String value) { put("OrderId", value); }
    public void setMoney(int value) { put("Money", value); }
    public void setMoneyNum(String value) { put("MoneyNum", value); }
    public void setRoleCreateTime(long value) { put("RoleCreateTime", value); }
    public void setGuildId(String value) { put("GuildId", value); }
    public void setGuildName(String value) { put("GuildName", value); }
    public void setGuildLevel(String value) { put("GuildLevel", value); }
    public void setGuildLeader(String value) { put("GuildLeader", value); }
    public void setPower(long value) { put("Power", value); }
    public void setProfessionid(int value) { put("Professionid", value); }
    public void setProfession(String value) { put("Profession", value); }
    public void setGender(String value) { put("Gender", value); }
    public void setProfessionroleid(int value) { put("Professionroleid", value); }
    public void setProfessionrolename(String value) { put("Professionrolename", value); }
    public void setVip(int value) { put("Vip", value); }
    public void setGuildroleid(int value) { put("Guildroleid", value); }
    public void setGuildrolename(String value) { put("Guildrolename", value); }
    public void setRealmCreateTime(long value) { put("RealmCreateTime", value); }
}
