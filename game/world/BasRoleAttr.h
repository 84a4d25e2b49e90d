#pragma once
// The attribute record roles inherit: hit points, mana, attack and armor.
class BasRoleAttr {
 public:
  virtual ~BasRoleAttr() = default;
  virtual void setHp(int value) { hp = value; }
  virtual int getHp() { return hp; }
  virtual void setMp(int value) { mp = value; }
  virtual int getMp() { return mp; }
  virtual void setAttack(int value) { attack = value; }
  virtual int getAttack() { return attack; }
  virtual void setArmor(int value) { armor = value; }
  virtual int getArmor() { return armor; }
  // Takes damage - armor off hp when that is at least 1 (false otherwise);
  // answers whether hp is still at least 0.
  virtual bool getHurt(int damage);
  virtual bool isLive() { return hp >= 0; }

 protected:
  int hp = 0;
  int mp = 0;
  int attack = 0;
  int armor = 0;
};
